#include "base/Json.h"
#include "extensions/Device.h"
#include "link/Content.h"
#include "quests/core/QuestManager.h"
#include "script/BehaviourManager.h"
#include "script/language/ReusableContext.h"
#include "script/properties/PlayerProperties.h"
#include "script/uris/Listener.h"
#include "script/uris/Uris.h"
#include "shell/G.h"
#include "support/TestGame.h"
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

/// The same record in the grown village, whose questlines listen for what the player does.
void scriptActionWithQuests(benchmark::State& state) {
    TestPlatform platform{TestGame::withSamples()};
    {
        TestGame game(platform);
        game.start("grown");
        if (!G::questMgr || G::questMgr->activeQuestlines().empty())
            state.SkipWithError("No questline listens");
        const double gold = G::property->getValue("gold").toNumber();
        const auto context = script::ReusableContext::of(json::decode(R"([
            {"type": "action", "name": "property", "target": "game", "args": [["gold", 1], ["operator", ["gold", "add"]]]}
        ])"));
        for ([[maybe_unused]] auto iteration : state)
            context->execute();
        if (G::property->getValue("gold").toNumber() != gold + static_cast<double>(state.iterations()))
            state.SkipWithError("The action did not run");
        state.SetItemsProcessed(state.iterations());
        game.quit();
    }
}

BENCHMARK(scriptActionWithQuests)->Name("script/action/quests");

} // namespace
} // namespace zanderly
