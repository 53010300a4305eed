#include "support/GuiTest.h"
#include "ui/popups/draw/SlotMachineParts.h"

namespace zanderly::ui {
namespace {

using SlotMachineReelTest = GuiTest;

TEST_F(SlotMachineReelTest, MovesByExactlyTheDistanceAskedHoweverSmallTheSteps) {
    const Ref<Spinner> reel = root->add(make<Spinner>());
    for (int step = 0; step < 5; ++step)
        reel->moveBy(0.4);
    EXPECT_DOUBLE_EQ(reel->containerY(), 2.0);

    // A whole spin at 120 frames a second: the steps of an even deceleration add up to the stopping distance, which
    // decides the prize that comes to rest on the centre line.
    constexpr double kVelocity = 6000;
    constexpr double kDeceleration = 1050;
    constexpr double kFrame = 1.0 / 120;
    const double start = reel->containerY();
    for (double time = 0; time < kVelocity / kDeceleration; time += kFrame) {
        const double before = kVelocity - kDeceleration * time;
        const double after = std::max(0.0, kVelocity - kDeceleration * (time + kFrame));
        reel->moveBy((before * before - after * after) / (2 * kDeceleration));
    }
    EXPECT_NEAR(reel->containerY() - start, kVelocity * kVelocity / (2 * kDeceleration), 1e-6);
}

TEST_F(SlotMachineReelTest, AnEmptiedReelStartsAgainAtTheTop) {
    const Ref<Spinner> reel = root->add(make<Spinner>());
    reel->moveBy(2.4);
    reel->removeAllChildren(true);
    EXPECT_EQ(reel->containerY(), 0);
    reel->moveBy(-0.5);
    EXPECT_DOUBLE_EQ(reel->containerY(), -0.5);
}

} // namespace
} // namespace zanderly::ui
