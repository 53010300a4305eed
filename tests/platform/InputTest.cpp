/*
 * Feeds touches, sizes and activity changes to the stage and compares what listeners hear. The
 * fixture writes touch and mouse events into one list, so the expected lists also fix how the two
 * kinds interleave.
 */
#include "base/Text.h"
#include "support/PlatformTest.h"

namespace zanderly::platform {
namespace {

using testing::ElementsAre;

class InputTest : public PlatformTest {
protected:
    // Touches are noted with their point's id and mouse events by type alone. These listeners have
    // the default priority, so a test can get in ahead of them with a higher one.
    InputTest() {
        for (const auto type : {TouchEvent::kBegin, TouchEvent::kMove, TouchEvent::kEnd, TouchEvent::kTap})
            stage().addEventListener(type, owner.get(), [this](const TouchEvent& touch) {
                heard.push_back(text::format("{} {}", touch.type(), touch.touchPointId));
            });
        for (const auto type : {MouseEvent::kDown, MouseEvent::kMove, MouseEvent::kUp, MouseEvent::kClick})
            stage().addEventListener(type, owner.get(), [this](const Event& event) { heard.push_back(event.type()); });
    }

    std::vector<std::string> heard;
};

// Touch 5 lands first and is the primary one. Touch 6 does not inherit that role when 5 lifts, so
// it yields touch events only and leaves the pointer at {500, 20}. Its second lift is ignored, as
// the touch has already ended.
TEST_F(InputTest, OnlyThePrimaryTouchMovesThePointerAndGivesMouseEvents) {
    touchDown({10, 10}, 5);
    touchDown({90, 90}, 6);
    touchMove({500, 20}, 5);
    touchUp({500, 20}, 5);
    touchMove({80, 80}, 6);
    touchUp({80, 80}, 6);
    touchUp({80, 80}, 6);
    EXPECT_THAT(heard,
                ElementsAre("touchBegin 5", "mouseDown", "touchBegin 6", "touchMove 5", "mouseMove", "touchEnd 5",
                            "mouseUp", "touchTap 5", "click", "touchMove 6", "touchEnd 6", "touchTap 6"));
    EXPECT_EQ(stage().pointer(), (Point{500, 20}));
}

TEST_F(InputTest, AStoppedOrFailingEventDoesNotCostTheOnesAfterIt) {
    // Captured input comes before the stage's listeners, so stopping mouseDown here keeps it off
    // the list.
    stage().inputCaptured.add(owner.get(), [](const Event& event) {
        if (event.type() == MouseEvent::kDown)
            event.stopImmediatePropagation();
    });
    const auto stop = [](const TouchEvent& touch) {
        touch.stopImmediatePropagation();
        EXPECT_FALSE(touch.freshCopy().isStopped());
    };
    stage().addEventListener(TouchEvent::kBegin, owner.get(), stop, std::numeric_limits<std::int32_t>::max());
    // Priority 1 puts the throwing listener ahead of the fixture's, which is why touchEnd is
    // missing below while mouseUp, touchTap and click still arrive.
    stage().addEventListener(
        TouchEvent::kEnd, owner.get(), [] { throw std::runtime_error("broken"); }, 1);
    tap({1, 1});
    EXPECT_THAT(heard, ElementsAre("mouseUp", "touchTap 1", "click"));
    EXPECT_THAT(takeErrors(), ElementsAre("broken"));
}

TEST_F(InputTest, DensityFollowsTheHeightAndOnlyChangesAreAnnounced) {
    stage().resized.add(owner.get(), [this] { heard.push_back(text::format("{}", stage().dpi())); });
    loop().deactivated.add(owner.get(), [this] { heard.emplace_back("deactivated"); });
    // Of the three sizes only the first is announced: the second changes nothing, and an empty
    // size is ignored.
    resize(2048, 1536);
    resize(2048, 1536);
    resize(0, 0);
    setActive(false);
    setActive(false);
    EXPECT_THAT(heard, ElementsAre("264", "deactivated"));
}

} // namespace
} // namespace zanderly::platform
