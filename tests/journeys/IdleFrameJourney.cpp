#include "shell/TimeManager.h"
#include "support/Allocations.h"
#include "support/Journey.h"

namespace zanderly {
namespace {

using IdleFrameJourney = Journey;

// Animals wander, heroes idle, clips play and the HUD stands, and nobody touches anything.
TEST_F(IdleFrameJourney, IdleFramesAllocateNothingAlsoOnTheBeatOfTheClock) {
    if (!allocationsSoFar())
        GTEST_SKIP() << "Only the address sanitizer's allocator can be watched";
    start("grown");
    settle();
    wait(10s);
    int beats = 0;
    G::timeMgr->timer.add(owner.get(), [&beats] { ++beats; });
    while (beats == 0)
        frame();

    constexpr int kFrames = 20; // Of the 30 in a second, so that the next beat stays out.
    int before = *allocationsSoFar();
    frame(kFrames);
    ASSERT_EQ(beats, 1);
    EXPECT_EQ(*allocationsSoFar() - before, 0) << "between beats";

    before = *allocationsSoFar();
    while (beats < 3)
        frame();
    EXPECT_EQ(*allocationsSoFar() - before, 0) << "over two beats";
}

} // namespace
} // namespace zanderly
