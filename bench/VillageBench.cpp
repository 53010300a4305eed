#include "base/Json.h"
#include "quests/core/QuestManager.h"
#include "quests/tutorial/Tutorial.h"
#include "sandbox/snapshot/Snapshot.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "script/properties/Properties.h"
#include "shell/G.h"
#include "support/TestGame.h"
#include "ui/ingame_hud/IngameHud.h"
#include "vexlin/Device.h"
#include "world/camera/Camera.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"
#include "world/village/GameManager.h"
#include "world/village/VillageManager.h"

#include <benchmark/benchmark.h>

namespace zanderly {
namespace {

constexpr int kFramesToLoadClips = 10;
constexpr std::string_view kListeningChain = "first_harvest";

/// The running game, on a GPU that draws nothing, and the crowded village cut down to so many objects.
class CrowdedVillage {
public:
    explicit CrowdedVillage(std::size_t objectCount) {
        _game.start("crowded");
        const Value state = sandbox::snapshotPlayerState();
        while (state["objects"].size() > objectCount)
            state["objects"].pop();
        _stateJson = json::encode(state);
    }

    void tearDown() {
        G::gameMgr->destroyVillage();
        platform.frame();
    }

    /// From the state as the server sends it to the first frame that shows it. Out of line, so that a profile can take
    /// exactly what the benchmark times.
    [[gnu::noinline]] void load() {
        const Value state = json::decode(_stateJson);
        G::gameMgr->initGame({state["objects"], state["available_expansions"], nullptr, nullptr});
        platform.frame();
    }

    TestPlatform platform{TestGame::withSamples({.size = {1920, 1080}})};

private:
    TestGame _game{platform};
    std::string _stateJson;
};

void load(benchmark::State& state) {
    CrowdedVillage village(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        village.tearDown();
        state.ResumeTiming();
        village.load();
    }
}

/// Takes up the tutorial's first chain again, so that it listens for its step as a new player's does.
bool restartTutorial() {
    const Value saved = G::playerState["tutorials"].shallowCopy();
    saved.set(kListeningChain, 0);
    G::playerState.set("tutorials", saved);
    G::tutorial->unregisterManager();
    G::tutorial->uninitialize();
    G::tutorial->initialize();
    G::tutorial->registerManager();
    return static_cast<bool>(G::tutorial->chain(kListeningChain));
}

/// Zoomed out over the densest part, while the village's quests and achievements and a chain of the tutorial listen.
void frame(benchmark::State& state) {
    CrowdedVillage village(state.range(0));
    village.tearDown();
    village.load();
    G::camera->setZoom(G::camera->minZoom());
    G::camera->setCenterPosition({0, 700});
    if (!restartTutorial()) {
        state.SkipWithError("The tutorial does not listen");
        return;
    }
    village.platform.frame(kFramesToLoadClips);
    for (auto _ : state)
        village.platform.frame();
    const vexlin::Stats& drawn = G::device->stats();
    state.counters["nodes"] = drawn.visibleNodes;
    state.counters["shown"] = drawn.visibleRenderables;
    state.counters["calls"] = drawn.drawCalls;
    state.counters["questlines"] = static_cast<double>(G::questMgr->activeQuestlines().size());
}

/// From the tap on a workshop to its panel, fully built.
void openPanel(benchmark::State& state) {
    TestPlatform platform{TestGame::withSamples({.size = {1920, 1080}})};
    TestGame game(platform);
    game.start("crowded");
    const auto objects = G::objects->all();
    const Ref<world::WorldObject> bakery =
        *std::ranges::find_if(objects, [](const auto& each) { return each->properties->getValue("core") == "bakery"; });
    for (auto _ : state) {
        bakery->getInterfaceDescriptor()->show();
        state.PauseTiming();
        if (!ui::IngameHud::getCurrentIngameHud())
            state.SkipWithError("No panel opened");
        ui::IngameHud::destroyCurrent();
        platform.frame();
        state.ResumeTiming();
    }
}

BENCHMARK(openPanel)->Name("panel/open")->Unit(benchmark::kMillisecond);
BENCHMARK(load)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(frame)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zanderly
