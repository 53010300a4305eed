#include "base/Json.h"
#include "quests/showme/ShowMe.h"
#include "script/requirements/RequirementTargetDescriptor.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/events/ShowMeEvent.h"
#include "support/TestGame.h"

#include <benchmark/benchmark.h>

namespace zanderly {
namespace {

/// What the hints learn at every start of the game: every scripted action of `grown`, simulated once.
void learn(benchmark::State& state) {
    TestPlatform platform{TestGame::withSamples()};
    TestGame game{platform};
    game.start("grown");
    for (auto _ : state) {
        quests::ShowMe::current()->uninitialize();
        quests::ShowMe::current()->initialize();
    }
    platform.frame();
}

/// A requirement that many objects of `crowded` seem to offer and none meets: each is simulated, nearest first, by
/// both camera actions, and then the fallbacks are looked up.
void request(benchmark::State& state) {
    TestPlatform platform{TestGame::withSamples({.size = {1920, 1080}})};
    TestGame game{platform};
    game.start("crowded");
    const auto requirement = make<script::RequirementTargetDescriptor>(
        json::decode(R"(["object", "action", "destroy"])"), json::decode(R"(["category", "unicorn"])"));
    requirement->fillUriDetails();
    const auto candidates = quests::ShowMe::current()->getApplicableObjects(*requirement);
    if (!candidates) {
        state.SkipWithError("Nothing seems to offer it");
        return;
    }
    int unanswered = 0;
    // In place of the last resort's tip, which is not what is measured.
    G::eventBus->addUnownedListener(
        shell::ShowMeEvent::TYPE,
        [&](const shell::ShowMeEvent& event) {
            ++unanswered;
            event.stopImmediatePropagation();
        },
        -5000);
    for (auto _ : state)
        G::eventBus->dispatchEvent(
            shell::ShowMeEvent(shell::ShowMeKind::REQUIREMENT, nullptr, Value::handle(*requirement)));
    if (unanswered != state.iterations())
        state.SkipWithError("A candidate helped");
    state.counters["candidates"] = static_cast<double>(candidates->size());
    platform.frame();
}

BENCHMARK(learn)->Name("showme/learn")->Unit(benchmark::kMillisecond);
BENCHMARK(request)->Name("showme/request")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zanderly
