#include "base/Text.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "shell/GameState.h"
#include "support/Allocations.h"
#include "support/Journey.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"
#include "world/village/VisitManager.h"

#include <algorithm>
#include <iostream>
#include <span>

namespace zanderly {
namespace {

/// Rounds before the level is taken: the first ones fill caches and pools that are meant to last.
constexpr int kWarmUpRounds = 3;
/// How many rounds at each end are compared.
constexpr std::size_t kWindow = 3;
/// What a hundred rounds may add to resident memory, for the allocator's own slack.
constexpr std::size_t kMemoryTolerance = 6 << 20;

/// A session of many hours: reloads and visits, again and again, must each give back all they took.
class SoakJourney : public Journey {
protected:
    struct Level {
        std::size_t objects = 0;
        std::size_t bytes = 0;
    };

    /// One reload, then a trip to a friend's village and home again.
    Level round() {
        reload();
        wait(3s);
        G::visitMgr->visit("neighbour");
        playUntil([] { return G::stateMgr->isInVisitMode(); });
        wait(2s);
        G::visitMgr->goHome();
        playUntil([] { return G::stateMgr->isInNormalMode(); });
        wait(2s);
        settle();
        return {Object::liveCount(), residentBytes()};
    }

    void expectLevelOver(int rounds) {
        start("grown");
        const auto growing = G::macros->createSchedule("predefined", "gardening");
        growing->pushMacro()
            .setMembers({object("sapling")->getUId().getTarget()})
            .initMembers()
            .setupActions("grow_sapling");
        growing->execute();

        for (int warmUp = 0; warmUp < kWarmUpRounds; ++warmUp)
            round();
        std::vector<Level> levels;
        for (int count = kWarmUpRounds; count < rounds; ++count)
            levels.push_back(round());
        // Animals and passing effects make the count wobble by a few, so a leak shows as the low of the last rounds
        // climbing above the high of the first.
        const Level high = extreme(std::span(levels).first(kWindow), std::ranges::max);
        const Level low = extreme(std::span(levels).last(kWindow), std::ranges::min);
        std::cout << text::format("Live objects {} -> {}, resident {:.1f} MB -> {:.1f} MB over {} rounds\n",
                                  high.objects, low.objects, high.bytes / 1e6, low.bytes / 1e6, rounds);
        EXPECT_LE(low.objects, high.objects);
        // The sanitizer's allocator holds freed memory back, so only a plain build can tell a leak by its size.
        if (!allocationsSoFar()) {
            EXPECT_LE(low.bytes, high.bytes + kMemoryTolerance);
        }
    }

    /// Each figure at its highest, or at its lowest, over some rounds.
    static Level extreme(std::span<const Level> levels, const auto& pick) {
        return {pick(levels, {}, &Level::objects).objects, pick(levels, {}, &Level::bytes).bytes};
    }
};

TEST_F(SoakJourney, ReloadsAndVisitsLeaveTheLiveObjectsLevel) {
    expectLevelOver(14);
}

// Several minutes: run by hand, in the release build for the memory figures, with --gtest_also_run_disabled_tests.
TEST_F(SoakJourney, DISABLED_AHundredReloadsAndVisitsLeaveObjectsAndMemoryLevel) {
    expectLevelOver(100);
}

} // namespace
} // namespace zanderly
