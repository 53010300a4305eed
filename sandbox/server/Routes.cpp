#include "sandbox/server/Routes.h"

#include "base/Json.h"

namespace zanderly::sandbox {
namespace {

void sendState(Exchange& exchange) {
    exchange.reply("set_state", Value::record({{"player_state", exchange.accounts.loadVillage(exchange.playerId)}}));
}

void sendIdentity(Exchange& exchange) {
    const std::string id = Accounts::identityOf(exchange.playerId);
    const Value level = exchange.accounts.loadVillage(exchange.playerId)["properties"]["level"];
    exchange.reply("set_identity", Value::record({
                                       {"id", id},
                                       {"aliases", Value::list({id, exchange.playerId})},
                                       {"devices", Value::list({exchange.playerId})},
                                       {"sns", Value::list()},
                                       {"states", Value::list({Value::record({{"id", id}, {"level", level}})})},
                                       {"tokens", Value::list()},
                                       {"relations", Value::list()},
                                       {"properties", Value::record()},
                                   }));
}

void announceContent(Exchange& exchange) {
    exchange.reply("set_content", Value::record({{"revision", exchange.settings["revision"]},
                                                 {"version", exchange.settings["version"]},
                                                 {"url", exchange.baseUrl + "content/"}}));
}

/// Every neighbour lives in the grown sample village.
void visit(Exchange& exchange) {
    const Value village = json::decode(exchange.samples.readText("villages/grown.json"));
    for (const Value object : village["objects"].items()) {
        object["uid"].set("origin", "friend");
        object.set("macros", Value::list());
    }
    exchange.reply("game_state_change", Value::record({{"state", "neighbour"},
                                                       {"objects", village["objects"]},
                                                       {"expansions", village["available_expansions"]}}));
}

void goHome(Exchange& exchange) {
    const Value village = exchange.accounts.loadVillage(exchange.playerId);
    exchange.reply("game_state_change", Value::record({{"state", "normal"},
                                                       {"objects", village["objects"]},
                                                       {"expansions", village["available_expansions"]},
                                                       {"macros", village["macros"]},
                                                       {"schedule", village["schedule"]}}));
}

/// From the progress that the snapshots keep; a new player has none.
void sendAchievements(Exchange& exchange) {
    const Value kept = exchange.accounts.loadVillage(exchange.playerId)["achievements"];
    exchange.reply("set_achievements", Value::record({{"completed", kept["completed"].orElse(Value::list())},
                                                      {"active", kept["active"].orElse(Value::record())}}));
}

constexpr struct {
    std::string_view type;
    std::string_view action;
    void (*answer)(Exchange&);
} kRoutes[] = {
    {"player", "get_state", sendState},
    {"player", "get_content", announceContent},
    {"player", "visit", visit},
    {"player", "go_home", goHome},
    {"vnode_identity", "get", sendIdentity},
    {"achievements", "get", sendAchievements},
};

} // namespace

std::string replyLine(std::string_view action, const Value& data) {
    return json::encode(Value::record({{"action", action}, {"data", data}})) + "\r\n";
}

void route(std::string_view type, std::string_view action, Exchange& exchange) {
    for (const auto& entry : kRoutes)
        if (entry.type == type && entry.action == action)
            entry.answer(exchange);
}

} // namespace zanderly::sandbox
