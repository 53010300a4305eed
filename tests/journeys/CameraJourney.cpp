/*
 * Drives the running game with synthetic touches, wheel steps and keys, and checks what the
 * camera, the tap listeners and the swipe registry make of them. The fixture starts the game and
 * then counts taps, so a test can tell a gesture that moved the view from one that reached the
 * listeners. Camera expectations are relative to a centre or zoom read beforehand. The last test
 * needs no game and calls the edge scroll function directly.
 */
#include "gui/scroll/SwipeUtil.h"
#include "interaction/placement/Placement.h"
#include "shell/GameState.h"
#include "shell/input/EdgeScroll.h"
#include "shell/input/UserInputManager.h"
#include "support/Journey.h"
#include "ui/ingame_hud/IngameHud.h"
#include "world/camera/Camera.h"

namespace zanderly::shell {
namespace {

using gui::Swipe;
using gui::SwipeAxis;
using platform::KeyCode;
using platform::TouchEvent;
using testing::ElementsAre;

constexpr Point kMiddle{512, 384};
constexpr std::int32_t kSecondFinger = 2;

class CameraJourney : public Journey {
protected:
    CameraJourney() {
        start();
        G::inputMgr->addEventListener(TouchEvent::kTap, owner.get(), [this] { ++taps; });
    }

    static Point center() { return G::camera->getCenterPosition(); }
    static double zoom() { return G::camera->currentZoom(); }

    // Never reset, so each expectation on it is a running total for the whole test.
    int taps = 0;
};

TEST_F(CameraJourney, ADragPansWithoutATapAndStopsAtTheEdge) {
    const Point before = center();
    drag(kMiddle, kMiddle + Point{160, -80});
    // The world follows the finger, so the centre moves the other way, scaled by the zoom: 160
    // right takes 160 / zoom off x, and 80 up adds 80 / zoom to y.
    EXPECT_NEAR(center().x, before.x - 160 / zoom(), 1);
    EXPECT_NEAR(center().y, before.y + 80 / zoom(), 1);
    EXPECT_EQ(taps, 0);
    drag(kMiddle, kMiddle + Point{8, 0});
    EXPECT_EQ(taps, 1) << "a finger that hardly moved";

    // Twelve pulls of 700 each bring the view to its border, so that one more must leave the
    // centre exactly equal.
    for (int pull = 0; pull < 12; ++pull)
        drag({300, 384}, {1000, 384});
    const Point atEdge = center();
    drag({300, 384}, {1000, 384});
    EXPECT_EQ(center(), atEdge);

    G::camera->animateTo(before);
    wait(5s);
    EXPECT_LT(distance(center(), before), 1);
}

TEST_F(CameraJourney, ADragFromAnObjectOutOfTheWindowNeitherTapsNorLiftsIt) {
    const Point from = lookAt(object("scarecrow"));
    const Point outside{-40, from.y};
    touchDown(from);
    touchMove(outside);
    frame();
    // The finger stays down for three seconds outside the window, long enough to show that the
    // hold does not turn into a long press.
    wait(3s);
    touchUp(outside);
    wait(2s);
    EXPECT_EQ(taps, 0) << "the tap that ends a drag is swallowed wherever the finger is lifted";
    EXPECT_FALSE(ui::IngameHud::getCurrentIngameHud());
    EXPECT_FALSE(G::placement->getPlaceable()) << "a drag is no long press";
    EXPECT_TRUE(G::stateMgr->isInNormalMode());

    tap(lookAt(object("scarecrow")));
    EXPECT_EQ(taps, 1) << "the next gesture starts afresh";
}

TEST_F(CameraJourney, APinchZoomsEvenFromOnePointAndSpringsBack) {
    const double before = zoom();
    touchDown(kMiddle);
    touchDown(kMiddle, kSecondFinger);
    touchMove(kMiddle + Point{100, 0}, kSecondFinger);
    // Both fingers start on one point, so their distance is 0 and gives no ratio. The first move
    // to 100 only sets the base, and the next to 90 zooms by 90 / 100 = 0.9.
    EXPECT_EQ(zoom(), before);
    touchMove(kMiddle + Point{90, 0}, kSecondFinger);
    EXPECT_NEAR(zoom(), before * 0.9, 0.02);

    touchMove(kMiddle + Point{500, 0}, kSecondFinger);
    wait(1s);
    // While the fingers are down the zoom may pass its maximum. It returns only after both are
    // lifted.
    EXPECT_GT(zoom(), G::camera->maxZoom() + 0.05);
    touchUp(kMiddle + Point{500, 0}, kSecondFinger);
    touchUp(kMiddle);
    wait(3s);
    EXPECT_NEAR(zoom(), G::camera->maxZoom(), 0.05);
    EXPECT_EQ(taps, 0);
    tap(kMiddle);
    EXPECT_EQ(taps, 1);
}

TEST_F(CameraJourney, TheWheelAndKeysZoomAndTheBackKeyAsksBeforeLeaving) {
    const double before = zoom();
    wheel(-1);
    EXPECT_NEAR(zoom(), before * 0.9, 0.02);
    pressKey(KeyCode::X);
    // The key enlarges the reduced value by a tenth: 0.9 * 1.1 = 0.99, not the starting zoom.
    EXPECT_NEAR(zoom(), before * 0.99, 0.02);

    pressKey(KeyCode::Back);
    playUntil([this] { return device().showing.has_value(); });
    // The back key only brings up the question. The exit code stays unset until it is answered.
    EXPECT_FALSE(platform::loop().exitCode());
    device().choose();
    flush();
    EXPECT_EQ(platform::loop().exitCode(), 0);
}

TEST_F(CameraJourney, ALockKeepsTouchesFromListenersButNotFromTheCamera) {
    G::inputMgr->lock(*owner, [](const TouchEvent&) { return true; });
    const Point before = center();
    tap(kMiddle);
    drag(kMiddle, kMiddle + Point{100, 0});
    EXPECT_EQ(taps, 0);
    EXPECT_NE(center(), before);
    G::inputMgr->unlock(*owner);
    tap(kMiddle);
    EXPECT_EQ(taps, 1);
}

TEST_F(CameraJourney, TheNewestTakerOwnsASwipeAndOwnersOfOneIdKeepTheirOwn) {
    std::vector<std::string> heard;
    const auto listen = [&](Object& client, const std::string& name, SwipeAxis axis) {
        // The name is copied because the string behind the reference ends with the call to listen.
        const auto end = [&heard, name](const Swipe& swipe) {
            heard.push_back(name + " " + toText(swipe.swipeDistance) + " " + toText(swipe.swipeOffset));
        };
        G::swipeUtil->registerForSwiping(&client, "shared", axis, {.end = end});
    };
    const auto swipe = [&] {
        drag(kMiddle, kMiddle + Point{80, -40});
        return std::exchange(heard, {});
    };
    const auto other = make<TestOwner>();
    listen(*owner, "old", SwipeAxis::X);
    listen(*other, "new", SwipeAxis::X);
    listen(*other, "down", SwipeAxis::Y);
    EXPECT_THAT(swipe(), ElementsAre("new 160 20", "down -80 -10"));

    const auto shield = make<TestOwner>();
    G::swipeUtil->registerShield(shield.get(), "shield");
    EXPECT_THAT(swipe(), ElementsAre());
    shield->endSubscriptions();

    // Both clients registered under "shared", so this must remove the owner's entry alone and
    // leave the other client's two axes working.
    G::swipeUtil->unregisterFromSwiping(owner.get(), "shared");
    EXPECT_THAT(swipe(), ElementsAre("new 160 20", "down -80 -10"));
    touchDown(kMiddle);
    G::swipeUtil->breakSwipe("shared");
    touchUp(kMiddle);
    EXPECT_THAT(heard, ElementsAre());
}

TEST(EdgeScrollTest, SpeedsUpTowardsTheBordersOfWhateverSizeTheStageHas) {
    EXPECT_FALSE(edgeScrollStep({800, 400}, {1000, 800}));
    EXPECT_EQ(edgeScrollStep({1000, 400}, {1000, 800}), (Point{30, 1}));
    EXPECT_EQ(edgeScrollStep({500, 0}, {1000, 800}), (Point{1, -28}));
    EXPECT_EQ(edgeScrollStep({0, 600}, {1000, 800}), (Point{-28, 15}));
    EXPECT_FALSE(edgeScrollStep({1000, 400}, {2000, 800}));
    // Positions beyond the stage give the same step as its border: x 1600 of 1000 yields 30, just
    // as x 1000 does.
    EXPECT_EQ(edgeScrollStep({1600, 400}, {1000, 800}), (Point{30, 1})) << "a mouse beyond the window";
    EXPECT_EQ(edgeScrollStep({-900, -300}, {1000, 800}), (Point{-28, -28}));
}

} // namespace
} // namespace zanderly::shell
