#include "platform/gpu/GpuContext.h"
#include "shell/G.h"
#include "support/TestGame.h"
#include "vexlin/Device.h"
#include "world/camera/Camera.h"

#include <benchmark/benchmark.h>

namespace zanderly {
namespace {

constexpr platform::WindowSize kScreen{1280, 720};
constexpr int kFramesToLoadClips = 10;

/// One frame of the crowded village, zoomed out, drawn with the software renderer and waited for. It is the whole
/// frame that a player would wait for, so it counts the time of every thread: the aim is a frame in 33 ms.
void crowdedInPixels(benchmark::State& state) {
    TestPlatform platform{TestGame::withSamples({.size = kScreen, .realPixels = true})};
    TestGame game(platform);
    game.start("crowded");
    G::camera->setZoom(G::camera->minZoom());
    platform.frame(kFramesToLoadClips);
    for ([[maybe_unused]] const auto iteration : state) {
        platform.frame();
        G::device->context().finish();
    }
}

BENCHMARK(crowdedInPixels)->Name("frame/crowded-pixels")->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zanderly
