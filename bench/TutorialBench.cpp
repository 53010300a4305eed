#include "base/Json.h"
#include "link/Content.h"
#include "quests/tutorial/Tutorial.h"
#include "quests/tutorial/TutorialChain.h"
#include "quests/tutorial/TutorialContext.h"
#include "shell/G.h"
#include "support/TestGame.h"
#include "views/Layers.h"

#include <benchmark/benchmark.h>

namespace zanderly {
namespace {

/// A locked step that asks for a tap on an object that many objects of `crowded` seem to offer and none meets, as
/// after a change of the game: the chain looks for its target again, shows its overlay and its lock with nothing to
/// tap.
void update(benchmark::State& state) {
    TestPlatform platform{TestGame::withSamples({.size = {1920, 1080}})};
    TestGame game{platform};
    game.start("crowded");
    const Value tables = G::cnt->tables();
    tables["tutorials"].push(json::decode(R"({"id": "unicorn", "steps": ["tap_unicorn"], "blend": "top"})"));
    tables["tutorial_steps"].push(json::decode(R"({"id": "tap_unicorn", "type": ["object", "action", "destroy"],
                                                   "target": ["category", "unicorn"], "locked": true})"));
    G::cnt->setTables(tables);
    Value saved = Value::record({{"unicorn", 0}});
    for (const Value row : G::cnt->getTable("tutorials").items()) {
        if (row["id"] != "unicorn")
            saved.set(row["id"].toText(), 1000);
    }
    G::playerState.set("tutorials", saved);
    G::tutorial->unregisterManager();
    G::tutorial->uninitialize();
    G::tutorial->initialize();
    G::tutorial->registerManager();
    if (!G::tutorial->chain("unicorn") || G::layers->tutorialLayer->numChildren() == 0) {
        state.SkipWithError("The step is not on the screen");
        return;
    }
    for (auto _ : state)
        G::tutorial->context()->notifyUpdated();
    if (G::tutorial->chain("unicorn")->doneCount() != 0)
        state.SkipWithError("A candidate qualified");
    platform.frame();
}

BENCHMARK(update)->Name("tutorial/update")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zanderly
