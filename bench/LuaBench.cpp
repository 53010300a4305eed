#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <memory>

namespace zanderly {
namespace {

/// The yardstick for `script/action`: the same action written for a small, widely embedded interpreter. A method on a
/// table adds to one of its fields and tells the one listener of that table, as a change of a player property does.
constexpr const char* kAction = R"(
    local heard = 0
    local properties = {gold = 1}
    function properties:add(key, amount)
        local old = self[key]
        self[key] = old + amount
        self.changed(key, old, self[key])
    end
    properties.changed = function(key, old, new) heard = heard + 1 end
    return function() properties:add("gold", 1) end, function() return properties.gold, heard end
)";

void luaAction(benchmark::State& state) {
    const std::unique_ptr<lua_State, decltype(&lua_close)> lua(luaL_newstate(), &lua_close);
    luaL_openlibs(lua.get());
    if (luaL_dostring(lua.get(), kAction) != LUA_OK) {
        state.SkipWithError(lua_tostring(lua.get(), -1));
        return;
    }
    // The stack holds the action, then the read-back.
    for ([[maybe_unused]] auto iteration : state) {
        lua_pushvalue(lua.get(), 1);
        lua_call(lua.get(), 0, 0);
    }

    lua_call(lua.get(), 0, 2);
    const auto gold = lua_tointeger(lua.get(), -2);
    const auto heard = lua_tointeger(lua.get(), -1);
    if (gold != static_cast<lua_Integer>(state.iterations()) + 1 ||
        heard != static_cast<lua_Integer>(state.iterations()))
        state.SkipWithError("The action did not run");
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(luaAction)->Name("script/action/lua");

} // namespace
} // namespace zanderly
