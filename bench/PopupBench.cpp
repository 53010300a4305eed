#include "script/interfaces/IInterfaceDescriptor.h"
#include "shell/G.h"
#include "support/TestGame.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupManager.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"

#include <benchmark/benchmark.h>

namespace zanderly {
namespace {

Ref<world::WorldObject> first(std::string_view templateId) {
    for (const Ref<world::WorldObject>& each : G::objects->all())
        if (each->getData()["id"] == templateId)
            return each;
    return nullptr;
}

/// Builds a popup of `grown` and draws its first frame; closing it is not measured. The map has its plots and
/// drawings, the collector's ship its decoration and a full first tab.
void open(benchmark::State& state, const std::function<void()>& show) {
    TestPlatform platform{TestGame::withSamples({.size = {1920, 1080}})};
    TestGame game{platform};
    game.start("grown");
    for (auto _ : state) {
        show();
        platform.frame();
        state.PauseTiming();
        G::popwMgr->removeAllVisiblePopups();
        platform.settle();
        state.ResumeTiming();
    }
}

void openMap(benchmark::State& state) {
    open(state, [] { G::popwMgr->addPopup(ui::PopupEnum::EXPANSIONS_MAP_POPUP); });
}

void openCollections(benchmark::State& state) {
    open(state, [] { first("collector")->getInterfaceDescriptor()->perform(); });
}

void openMarket(benchmark::State& state) {
    open(state, [] { first("market")->getInterfaceDescriptor()->perform(); });
}

BENCHMARK(openMap)->Name("popup/open/map")->Unit(benchmark::kMillisecond);
BENCHMARK(openCollections)->Name("popup/open/collections")->Unit(benchmark::kMillisecond);
BENCHMARK(openMarket)->Name("popup/open/market")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zanderly
