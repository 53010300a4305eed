/*
 * Checks which nodes hear a touch, as a list of node names and event types in the order heard. A
 * button lies exactly over a covered square, both on a panel, and a device listener notes touches
 * that reached no node. Begin, move and end belong together per finger, whereas a tap is looked up
 * separately. Tests send touches through the stage, through the device with explicit finger ids,
 * or through a route limited by a predicate.
 */
#include "support/RendererTest.h"

namespace zanderly::vexlin {
namespace {

using platform::TouchEvent;
using testing::ElementsAre;

struct TouchRoutingTest : RendererTest {
    TouchRoutingTest() {
        record(*panel, "panel");
        record(*covered, "covered");
        record(*button, "button");
        device->addListener(events::kNoneNodeTouched, owner.get(),
                            [this](const TouchEvent& touch) { heard.push_back("nobody " + touch.type()); });
        device->setupStageInputListeners();
        render();
    }

    void record(Node& node, const std::string& name) {
        // Added in the fixture's constructor, so these listeners are on the nodes before those a
        // test adds, and the log includes events that a test's listener cancels.
        for (const auto type : {events::kTouchBegin, events::kTouchMove, events::kTouchEnd, events::kTouchTap})
            node.addListener(type, owner.get(),
                             [this, name](const TouchEvent& touch) { heard.push_back(name + " " + touch.type()); });
    }

    // The declaration order matters: the panel must exist before its children, and the button
    // comes last so that it lies on top.
    const Ref<Node> panel = show(*square(0, 100));
    const Ref<Node> covered = show(*square(0), {10, 10}, panel);
    const Ref<Node> button = show(*square(0), {10, 10}, panel);
    std::vector<std::string> heard;
};

TEST_F(TouchRoutingTest, ATouchStaysWithTheNodesItBeganOnAndATapLooksAnew) {
    touchDown({15, 15});
    touchMove({300, 300});
    touchUp({300, 300});
    // The move and the end far outside still go to the nodes of the begin. The tap searches at
    // (300, 300), off the 100 wide panel, and finds nobody.
    EXPECT_THAT(heard, ElementsAre("button touchBegin", "panel touchBegin", "button touchMove", "panel touchMove",
                                   "button touchEnd", "panel touchEnd", "nobody touchTap"));
}

TEST_F(TouchRoutingTest, CancellingKeepsAncestorsOutOfTheWholeTouch) {
    // The tap needs a cancellation of its own, because it does not follow from the begin. The end
    // needs none: the panel was left out at the begin and stays out.
    for (const auto type : {events::kTouchBegin, events::kTouchTap})
        button->addListener(type, owner.get(), [](const TouchEvent& touch) { touch.isTouchPointCanceled = true; });
    tap({15, 15});
    EXPECT_THAT(heard, ElementsAre("button touchBegin", "button touchEnd", "button touchTap"));
}

TEST_F(TouchRoutingTest, FingersAreKeptApartAndARemovedNodeStillHearsItsEnd) {
    button->addListener(events::kTouchBegin, owner.get(), [this] { button->detachFromParent(); });
    device->dispatchInputEvent(TouchEvent(events::kTouchBegin, {15, 15}, 7));
    device->dispatchInputEvent(TouchEvent(events::kTouchEnd, {15, 15}, 8));
    device->dispatchInputEvent(TouchEvent(events::kTouchEnd, {15, 15}, 7));
    device->dispatchInputEvent(TouchEvent(events::kTouchMove, {15, 15}, 7));
    // Finger 8 did not begin anywhere, so its end finds nobody. Finger 7 still reaches the
    // detached button, and once it has ended, a further move has no target.
    EXPECT_THAT(heard, ElementsAre("button touchBegin", "nobody touchEnd", "button touchEnd", "nobody touchMove"));
}

TEST_F(TouchRoutingTest, ARouteWithinAPartOfTheSceneLeavesWhatItHitElsewhereAlone) {
    const auto isButton = [this](const Node& hit) { return &hit == button.get(); };
    const auto isCovered = [this](const Node& hit) { return &hit == covered.get(); };
    // The button is on top here. Refusing it does not make the route look further down to the
    // covered square.
    EXPECT_FALSE(device->routeInputEvent(TouchEvent(events::kTouchBegin, {15, 15}, 7), isCovered));
    EXPECT_FALSE(device->routeInputEvent(TouchEvent(events::kTouchEnd, {15, 15}, 7), isButton))
        << "a begin that no route took leaves nothing to end";
    EXPECT_TRUE(heard.empty());

    EXPECT_TRUE(device->routeInputEvent(TouchEvent(events::kTouchBegin, {15, 15}, 7), isButton));
    // The refused end leaves the touch open, so the matching route can still finish it below.
    EXPECT_FALSE(device->routeInputEvent(TouchEvent(events::kTouchEnd, {15, 15}, 7), isCovered));
    EXPECT_TRUE(device->routeInputEvent(TouchEvent(events::kTouchEnd, {15, 15}, 7), isButton));
    // A route that hits nothing returns false without telling the device's listener, as the list
    // below shows.
    EXPECT_FALSE(device->routeInputEvent(TouchEvent(events::kTouchTap, {300, 300}, 7), isButton));
    EXPECT_THAT(heard, ElementsAre("button touchBegin", "panel touchBegin", "button touchEnd", "panel touchEnd"));
}

} // namespace
} // namespace zanderly::vexlin
