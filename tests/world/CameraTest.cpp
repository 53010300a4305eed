/*
 * Checks the camera's zoom limits, its bounds and its timed moves. Zoom and position are set
 * through the global camera, which the fixture creates, and most results are read back as stage or
 * world coordinates.
 */
#include "world/camera/Camera.h"
#include "support/GameTest.h"
#include "world/tiles/TransformationUtil.h"

namespace zanderly::world {
namespace {

class CameraTest : public GameTest {
protected:
    CameraTest() { G::camera = make<Camera>(); }
};

TEST(ZoomLimitsTest, FollowTheScreenAndTheMemory) {
    const ZoomLimits tablet = ZoomLimits::forScreen({2048, 1536}, 264, 2048);
    EXPECT_EQ(tablet.maxZoom, 2.5);
    EXPECT_NEAR(tablet.minZoom, 0.888889, 1e-6);
    EXPECT_NEAR(ZoomLimits::forScreen({800, 480}, 240, 256).absoluteMinZoom, 0.666667, 1e-6);
    EXPECT_EQ(ZoomLimits::forScreen({1920, 1080}, 72, 0).maxZoom, 1.25 * (144.0 / 132));

    for (const Size stage : {Size{1024, 768}, {1280, 720}, {2560, 1080}, {3840, 2160}}) {
        // The density grows with the height, from 132 at 768 to about 371 at 2160.
        const ZoomLimits desktop = ZoomLimits::forScreen(stage, 132 * stage.height / 768, 8192);
        EXPECT_GE(desktop.defaultZoom, desktop.absoluteMinZoom);
        EXPECT_LE(desktop.defaultZoom, desktop.absoluteMaxZoom);
    }
}

TEST_F(CameraTest, ZoomResistsBeyondItsSoftLimitsAndSpringsBack) {
    // The order matters: NaN leaves the zoom as it was, so the last case expects the 1.5 that 2.0
    // has just produced.
    for (const auto& [wanted, shown] : {std::pair{-5.0, 0.36}, {1.3, 1.28}, {1.5, 1.39}, {2.0, 1.5}, {kNaN, 1.5}}) {
        G::camera->setZoom(wanted);
        EXPECT_EQ(G::camera->currentZoom(), shown) << wanted;
    }
    // Starts from that 1.5: two frames bring it to 1.42, and it comes to rest at 1.27.
    frame(2);
    EXPECT_EQ(G::camera->currentZoom(), 1.42);
    frame(30);
    EXPECT_EQ(G::camera->currentZoom(), 1.27);
}

TEST_F(CameraTest, TheViewStaysInsideTheBackgroundAlsoAfterAResize) {
    // Far beyond the upper right, so the stage's upper right corner must stop at the background's.
    // After the resize it has to be there again without another call.
    G::camera->setCenterPosition({1e6, -1e6});
    EXPECT_LT(distance(TransformationUtil::stageToWorld({1024, 0}), {2735, -440}), 1);
    resize(2560, 1080);
    EXPECT_LT(distance(TransformationUtil::stageToWorld({2560, 0}), {2735, -440}), 2);
}

TEST_F(CameraTest, AMoveTakesItsTimeAndADragStopsIt) {
    int arrivals = 0;
    G::camera->setCenterPosition({0, 500});
    G::camera->animateToAndNotify(
        {0, 1500}, [&] { ++arrivals; }, 1);
    wait(600ms);
    EXPECT_EQ(arrivals, 0);
    wait(200ms);
    EXPECT_EQ(arrivals, 1);
    // The target is now in the middle of the 1024 by 768 stage.
    EXPECT_EQ(TransformationUtil::worldToStage({0, 1500}), (Point{512, 384}));

    G::camera->animateToAndNotify({0, 500}, [&] { ++arrivals; });
    frame();
    // The drag ends the second move, so its callback never runs and the count stays at 1.
    G::camera->moveCenter({1, 0});
    wait(2s);
    EXPECT_EQ(arrivals, 1);
}

} // namespace
} // namespace zanderly::world
