#include "base/Json.h"
#include "extensions/Device.h"
#include "link/Content.h"
#include "script/BehaviourManager.h"
#include "script/language/ReusableContext.h"
#include "script/properties/PlayerProperties.h"
#include "script/uris/Listener.h"
#include "script/uris/Uris.h"
#include "shell/G.h"
#include "support/TestPlatform.h"

#include <benchmark/benchmark.h>

namespace zanderly {
namespace {

/// One record that adds to a player property, while quests listen for other things.
void scriptAction(benchmark::State& state) {
    TestPlatform platform;
    platform.installExtension(extensions::Device::kIdentifier);
    G::create();
    G::cnt->setTables(json::decode(R"({"properties": [{"id": "gold"}]})"));
    G::playerState = json::decode(R"({"properties": {"level": 3, "wood": 20, "gold": 1}})");
    G::behaviours->init();
    G::uris = make<script::Uris>();
    make<script::Listener>("gather", script::Uri{"properties", "add", "wood"});
    make<script::Listener>("collect", script::Uri{"object", "action", "collect"});

    const auto context = script::ReusableContext::of(json::decode(R"([
        {"type": "action", "name": "property", "target": "game", "args": [["gold", 1], ["operator", ["gold", "add"]]]}
    ])"));
    for ([[maybe_unused]] auto iteration : state)
        context->execute();

    if (G::property->getValue("gold") != state.iterations() + 1)
        state.SkipWithError("The action did not run");
    state.SetItemsProcessed(state.iterations());
    G::destroy();
}

BENCHMARK(scriptAction)->Name("script/action");

} // namespace
} // namespace zanderly
