#include "shell/TimeManager.h"
#include "support/Allocations.h"
#include "support/Journey.h"

namespace zanderly {
namespace {

using IdleFrameJourney = Journey;

// Animals wander, heroes idle, clips play and the HUD stands, but no timer fires and nobody touches anything.
TEST_F(IdleFrameJourney, FramesBetweenTheBeatsOfTheClockAllocateNothing) {
    if (!allocationsSoFar())
        GTEST_SKIP() << "Only the address sanitizer's allocator can be watched";
    start("grown");
    settle();
    wait(10s);
    bool beat = false;
    G::timeMgr->timer.add(owner.get(), [&beat] { beat = true; });
    while (!std::exchange(beat, false))
        frame();

    constexpr int kFrames = 20; // Of the 30 in a second, so that the next beat stays out.
    const int before = *allocationsSoFar();
    frame(kFrames);
    ASSERT_FALSE(beat);
    EXPECT_EQ(*allocationsSoFar() - before, 0);
}

} // namespace
} // namespace zanderly
