/*
 * Tests the game's loop on a clock that the tests move by hand: frames, posted and delayed calls,
 * timers and worker jobs. Most tests note what ran in a list and compare its order. Setting the
 * clock forward and then flushing imitates a stall, while wait lets time pass with calls made as
 * they fall due. Worker results reach the game's thread only when the loop is run.
 */
#include "platform/FramePacer.h"
#include "platform/Timer.h"
#include "platform/Workers.h"
#include "platform/tween/Tweens.h"
#include "support/Allocations.h"
#include "support/PlatformTest.h"

#include <atomic>
#include <thread>

namespace zanderly::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LoopTest : public PlatformTest {
protected:
    using PlatformTest::PlatformTest;

    auto note(std::string what) {
        // The text is copied into the closure, because the call may run long after note has
        // returned.
        return [this, what] { heard.push_back(what); };
    }

    std::vector<std::string> heard;
};

TEST_F(LoopTest, FramesComeThirtyASecondWithTweensFirst) {
    loop().frameExit.add(owner.get(), note("exit"));
    loop().frameEnter.add(owner.get(), note("enter"));
    delayedCall(owner.get(), 0.01, note("tween"));
    frame();
    EXPECT_THAT(heard, ElementsAre("tween", "enter", "exit"));
    wait(3s);
    // One frame from above plus 3 s at 30 a second: 1 + 90 = 91.
    EXPECT_EQ(loop().frameCount(), 91U);
}

TEST(FramePacerTest, DoesNotRushAfterAStall) {
    FramePacer pacer(0);
    EXPECT_FALSE(pacer.takeFrame(32));
    EXPECT_TRUE(pacer.takeFrame(40));
    // Frames are a thirtieth of a second apart, so the second is due at 66.7, cut to 66. It is
    // counted from the pacer's start; counted from the late frame at 40 it would be 73.
    EXPECT_EQ(pacer.nextDue(), 66);
    EXPECT_TRUE(pacer.takeFrame(5000));
    // The stall until 5000 earns one frame, and those missed are dropped rather than caught up.
    EXPECT_FALSE(pacer.takeFrame(5001));
}

TEST_F(LoopTest, ReleasedObjectsLastUntilTheOutermostTurnEndsEvenIfItThrows) {
    Weak<TestOwner> released;
    loop().post(owner.get(), [&] {
        // The only reference goes away in this statement, yet the object must outlive the nested
        // turn that follows. The second posted call then finds it freed, so the throw did not keep
        // the outer turn from releasing it.
        released = make<TestOwner>();
        loop().runTurn([] {});
        EXPECT_TRUE(released);
        throw std::runtime_error("broken");
    });
    loop().post(owner.get(), [&] { heard.push_back(released ? "kept" : "freed"); });
    flush();
    EXPECT_THAT(heard, ElementsAre("freed"));
    EXPECT_THAT(takeErrors(), ElementsAre("broken"));
}

TEST_F(LoopTest, AFailingErrorHandlerDoesNotStopTheFrame) {
    loop().uncaughtError.add(owner.get(), [] { throw std::runtime_error("second"); });
    loop().frameEnter.add(owner.get(), [] { throw std::runtime_error("first"); });
    loop().frameExit.add(owner.get(), note("exit"));
    frame();
    EXPECT_THAT(heard, ElementsAre("exit"));
    // Only the original error is kept; the handler's own is not reported again, which could
    // otherwise go round without end.
    EXPECT_THAT(takeErrors(), ElementsAre("first"));
}

TEST_F(LoopTest, CallsRunInOrderOfTimeUnlessCancelledOrOrphaned) {
    const Ref<TestOwner> disposed = make<TestOwner>();
    loop().after(owner.get(), 20, note("late"));
    const CallId cancelled = loop().after(owner.get(), 10, note("cancelled"));
    loop().after(owner.get(), 5, [&] { loop().cancel(cancelled); });
    loop().after(owner.get(), 10, note("early"));
    // The largest delay must remain pending and not wrap round to a time already due.
    loop().after(owner.get(), std::numeric_limits<Millis>::max(), note("never"));
    // This owner is gone by the time the call is due, and the next one has ended its
    // subscriptions; either way the call is dropped.
    loop().post(make<TestOwner>().get(), note("freed"));
    loop().post(disposed.get(), note("disposed"));
    disposed->endSubscriptions();
    wait(1s);
    EXPECT_THAT(heard, ElementsAre("early", "late"));
}

TEST_F(LoopTest, ACallPostedByACallWaitsForTheNextRound) {
    loop().post(owner.get(), [this] { loop().post(owner.get(), note("inner")); });
    // A round makes only the calls that were waiting when it began, so a call that keeps posting
    // itself cannot hold up the loop.
    EXPECT_TRUE(loop().runDueCalls());
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(loop().runDueCalls());
    EXPECT_THAT(heard, ElementsAre("inner"));
    EXPECT_EQ(loop().nextDue(), std::nullopt);
}

TEST_F(LoopTest, ACountedTimerCompletesAndCanRunAgain) {
    const Ref<Timer> timer = make<Timer>(100, 2);
    timer->ticked.add(owner.get(), [this] { heard.push_back(std::to_string(clock.now())); });
    timer->completed.add(owner.get(), note("done"));
    timer->start();
    wait(150ms);
    timer->stop();
    wait(850ms);
    timer->start();
    wait(1s);
    timer->start();
    wait(1s);
    // Stopped at 150 and started at 1000, the timer waits a whole delay and ticks at 1100, its
    // second and last tick, so the count survived the stop. Started after completing, it counts
    // two afresh, at 2100 and 2200.
    EXPECT_THAT(heard, ElementsAre("100", "1100", "done", "2100", "2200", "done"));
}

TEST_F(LoopTest, ATimerKeepsItsBeatSkipsStallsAndEndsWithItsHolder) {
    Ref<Timer> timer = make<Timer>(1000);
    timer->start();
    wait(1h);
    EXPECT_EQ(timer->currentCount(), 3600);

    // The tick due at 1000 comes 300 late, but the next keeps the old beat: 1300 + 700 = 2000
    // gives the second one.
    clock.elapsed += 1300;
    flush();
    wait(700ms);
    EXPECT_EQ(timer->currentCount(), 3602);

    // A minute's stall yields a single tick, not sixty.
    clock.elapsed += 60'000;
    flush();
    EXPECT_EQ(timer->currentCount(), 3603);

    // The timer's last holder lets go during its tick, and no call may be left behind.
    timer->ticked.add(owner.get(), [&] { timer.reset(); });
    wait(1s);
    EXPECT_EQ(loop().nextDue(), std::nullopt);
}

TEST_F(LoopTest, ARepeatingTimerTicksWithoutAllocatingAndCanBeStoppedFromItsTick) {
    if (!allocationsSoFar())
        GTEST_SKIP() << "Only the address sanitizer's allocator can be watched";
    const Ref<Timer> timer = make<Timer>(1000);
    timer->ticked.add(owner.get(), note("tick"));
    timer->start();
    // Room for the notes is made beforehand, and the first tick goes uncounted, so that only the
    // timer's own allocations could show up in the difference.
    heard.reserve(8);
    const auto tickOnce = [this] {
        clock.elapsed += 1000;
        loop().runDueCalls();
    };
    tickOnce();
    const int before = *allocationsSoFar();
    tickOnce();
    tickOnce();
    EXPECT_EQ(*allocationsSoFar() - before, 0);
    EXPECT_EQ(heard.size(), 3U);

    // Stopped and started again in its own tick, it waits a whole delay from there.
    timer->ticked.add(owner.get(), [&timer = *timer] {
        timer.stop();
        timer.start();
    });
    clock.elapsed += 1000;
    loop().runDueCalls();
    clock.elapsed += 999;
    loop().runDueCalls();
    EXPECT_EQ(timer->currentCount(), 4);
    clock.elapsed += 1;
    loop().runDueCalls();
    EXPECT_EQ(timer->currentCount(), 5);
}

TEST_F(LoopTest, OnlyTheCallBeingMadeCanBeRepeated) {
    // This call is pending but not running, so repeating it is a logic error.
    const CallId later = loop().afterUnowned(10, [] {});
    EXPECT_THROW(loop().repeat(later, 10), std::logic_error);
    int made = 0;
    CallId call{};
    // The closure reads call when it runs, after the assignment here is done. The first run
    // repeats itself 5 later and stores the id; the second does not, so nothing is pending.
    call = loop().afterUnowned(0, [&] {
        if (++made == 1)
            call = loop().repeat(call, 5);
    });
    flush();
    EXPECT_TRUE(loop().isPending(call));
    clock.elapsed += 5;
    flush();
    EXPECT_EQ(made, 2);
    EXPECT_FALSE(loop().isPending(call));
}

TEST_F(LoopTest, ADelayBeyond32BitsDoesNotWrap) {
    // Cut to 32 bits the delay would be 10 and long past at 2^32. The timer must still be 10 short
    // of its tick there.
    const Ref<Timer> timer = make<Timer>((Millis{1} << 32) + 10, 1);
    timer->start();
    clock.elapsed = Millis{1} << 32;
    flush();
    EXPECT_EQ(timer->currentCount(), 0);
    wait(10ms);
    EXPECT_EQ(timer->currentCount(), 1);
}

class WorkersTest : public LoopTest {
protected:
    WorkersTest() : LoopTest({.workerThreads = 2}) {}
};

TEST_F(WorkersTest, JobsRunElsewhereAndReportOnTheGamesThread) {
    const std::thread::id home = std::this_thread::get_id();
    const auto failed = [this](const std::string& error) { heard.push_back(error); };
    workers().run(
        owner.get(), [] { return std::this_thread::get_id(); },
        [&](std::thread::id worker) {
            EXPECT_NE(worker, home);
            EXPECT_EQ(std::this_thread::get_id(), home);
            heard.emplace_back("done");
        },
        failed);
    workers().run(
        owner.get(), []() -> int { throw std::runtime_error("broken"); }, note("wrongly done"), failed);
    // The job's owner is gone before its result arrives, so neither callback is heard.
    workers().run(
        make<TestOwner>().get(), [] { return 1; }, note("orphan"), failed);
    EXPECT_THAT(heard, IsEmpty());
    settle();
    // With two threads either job may finish first, so the order is left open.
    EXPECT_THAT(heard, testing::UnorderedElementsAre("done", "broken"));
}

// A worker takes no new job until its last result is delivered. As the game's thread sleeps, two
// workers start two of the five jobs; settling then lets the rest through. The plain int delivered
// suffices because those callbacks run on the game's thread, whereas started is touched by both
// workers.
TEST_F(WorkersTest, StartNoMoreJobsThanTheyHaveDeliveredToTheGamesThread) {
    std::atomic<int> started = 0;
    int delivered = 0;
    for (int job = 0; job < 5; ++job) {
        workers().run(
            owner.get(), [&started] { return ++started; }, [&delivered](int) { ++delivered; },
            [](const std::string&) {});
    }
    // Time enough for the two workers to take every job, were they to run ahead of the game's thread.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(started, 2);
    settle();
    EXPECT_EQ(delivered, 5);
}

} // namespace
} // namespace zanderly::platform
