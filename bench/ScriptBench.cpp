/*
 * Measures what one scripted property change costs while other parts of the game listen for script
 * events. Each benchmark builds a bare game on a test platform, sets its content tables, starts
 * the script layer over them, adds listeners and hands over to a shared timed loop. They differ
 * only in the tables and the listeners, so the gap between their results is the price of
 * listening. The game's state is global: G::create() must come before any of this, and
 * G::destroy() ends it before the next benchmark builds its own.
 */
#include "base/Json.h"
#include "extensions/Device.h"
#include "link/Content.h"
#include "quests/requirements/RequirementListener.h"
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

/// The player's properties, the behaviours and an empty URI tree, over the tables already set.
void startScripts() {
    // The single gold coin is the starting value that the check in addGold counts from.
    G::playerState = json::decode(R"({"properties": {"level": 3, "wood": 20, "gold": 1}})");
    G::behaviours->init();
    G::uris = make<script::Uris>();
}

/// Runs one record that adds a gold coin, once an iteration.
void addGold(benchmark::State& state) {
    // Decoded and built once, ahead of the loop, so that an iteration times the execution and not
    // the JSON.
    const auto context = script::ReusableContext::of(json::decode(R"([
        {"type": "action", "name": "property", "target": "game", "args": [["gold", 1], ["operator", ["gold", "add"]]]}
    ])"));
    for ([[maybe_unused]] auto iteration : state)
        context->execute();

    // Proves that each iteration took effect: the player starts with 1 gold, so 1000 iterations
    // must leave 1001.
    if (G::property->getValue("gold") != state.iterations() + 1)
        state.SkipWithError("The action did not run");
    state.SetItemsProcessed(state.iterations());
}

/// One record that adds to a player property, while quests listen for other things.
void scriptAction(benchmark::State& state) {
    TestPlatform platform;
    platform.installExtension(extensions::Device::kIdentifier);
    G::create();
    G::cnt->setTables(json::decode(R"({"properties": [{"id": "gold"}]})"));
    startScripts();
    make<script::Listener>("gather", script::Uri{"properties", "add", "wood"});
    make<script::Listener>("collect", script::Uri{"object", "action", "collect"});
    addGold(state);
    G::destroy();
}

BENCHMARK(scriptAction)->Name("script/action");

/// The same record while the requirements of the grown village's quests listen, one of them to a property.
void scriptActionWithQuests(benchmark::State& state) {
    TestPlatform platform;
    platform.installExtension(extensions::Device::kIdentifier);
    G::create();
    G::cnt->setTables(json::decode(R"({"properties": [{"id": "gold"}], "requirements": [
        {"id": "bake", "type": ["initializers", "finish", "productions", "bake_bread"], "target": [], "amount": 5},
        {"id": "saw", "type": ["initializers", "finish", "productions", "saw_planks"], "target": [], "amount": 6},
        {"id": "grind", "type": ["initializers", "finish", "productions", "grind_flour"], "target": [], "amount": 6},
        {"id": "sow", "type": ["initializers", "finish", "productions", "sow_wheat"], "target": [], "amount": 5},
        {"id": "feed", "type": ["initializers", "finish", "productions", "mix_feed"], "target": [], "amount": 4},
        {"id": "bush", "type": ["object", "action", "destroy", ["stack", "img", "icons/chore_clear"]],
         "target": ["category", "bush"], "amount": 1},
        {"id": "tulips", "type": ["object", "shop_objects", "tulips"], "target": [], "amount": 2},
        {"id": "wood", "type": ["properties", "add", "wood"], "target": ["game"], "amount": 50}
    ]})"));
    startScripts();
    // Holds a reference to each listener for as long as the loop runs; neither the tables nor the
    // loop keeps the list.
    std::vector<Ref<quests::RequirementListener>> listening;
    for (const Value row : G::cnt->getTable("requirements").items())
        listening.push_back(quests::RequirementListener::instance("quest", row["id"].toText()));
    addGold(state);
    // Lets go of the listeners while the global game they were made in still exists.
    listening.clear();
    G::destroy();
}

BENCHMARK(scriptActionWithQuests)->Name("script/action/quests");

} // namespace
} // namespace zanderly
