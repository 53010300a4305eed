#include "base/Json.h"
#include "gui/bars/GUICircleProgressBar.h"
#include "gui/bars/GUIHorizontalProgressBar.h"
#include "gui/bars/GUIVerticalProgressBar.h"
#include "support/GuiTest.h"

namespace zanderly::gui {
namespace {

class GuiButtonTest : public GuiTest {
protected:
    static constexpr Point kAt{300, 300};

    GuiButtonTest() {
        addThreePieces("green", 40, 37);
        addAsset("plate", {-200, -100, 400, 200});
        addImage("star", {0, 0, 200, 100});
        trigger->setText("Go %p{0}", {1});
        trigger->setExtendableStyle("green", 40, 231).setBackground("plate").addTextField("buttons_40");
        trigger->setIcon("star", {150, 0}).setMaxSize(80).create();
        trigger->tapped.add(owner.get(), [this] { ++taps; });
        root->add(trigger, kAt);
        frame();
    }

    const Ref<GUITrigger> trigger = make<GUITrigger>();
    int taps = 0;
};

TEST_F(GuiButtonTest, IsBuiltFromItsPieces) {
    const auto face = trigger->getChildAt(1);
    EXPECT_EQ(face->getChildAt(0)->x(), -75);
    EXPECT_EQ(face->getChildAt(1)->scaleX(), 154.0 / 37);
    EXPECT_EQ(face->getChildAt(2)->x(), 75);
    EXPECT_EQ(trigger->getChildAt(2)->scaleX(), 0.4);
    EXPECT_EQ(trigger->label()->getText(), "Go 1");
    EXPECT_EQ(trigger->label()->position(), (Point{-92, -8}));

    trigger->setScaleX(-1);
    EXPECT_EQ(face->scaleX(), -1);
    EXPECT_EQ(trigger->scaleX(), 1);
}

TEST_F(GuiButtonTest, TheStyleAndTheIconTakeTapsButNotTheBackground) {
    for (const Point offset : {Point{0, 0}, Point{-110, 0}, Point{180, 15}})
        tap(kAt + offset);
    EXPECT_EQ(taps, 3);
    tap(kAt + Point{0, 80});
    EXPECT_EQ(taps, 3);
}

TEST_F(GuiButtonTest, GrowsUnderTheFingerUntilThatSlidesOff) {
    touchDown(kAt);
    EXPECT_EQ(trigger->scaleX(), 1.1);
    touchMove({900, 700});
    EXPECT_EQ(trigger->scaleX(), 1);
    touchMove(kAt);
    EXPECT_EQ(trigger->scaleX(), 1);
    touchUp(kAt);

    trigger->disableTouchEffect();
    touchDown(kAt);
    EXPECT_EQ(trigger->scaleX(), 1);
}

TEST_F(GuiButtonTest, IsGreyAndDeafWhileDisabled) {
    const auto quad = trigger->getChildAt(1)->getChildAt(0).as<GUIImage>()->image();
    trigger->disable();
    tap(kAt);
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(dynamic_cast<vexlin::MaterialGrayified*>(&quad->material()));

    trigger->enable();
    tap(kAt);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(&quad->material(), &device->materialMgr().materialBasicDefault());
}

class GuiBarTest : public GuiTest {
protected:
    enum Piece { kEnd, kFill, kBegin, kGlow };

    GuiBarTest() {
        addThreePieces("blue", 18, 16);
        addThreePieces("red", 18, 15);
        addAsset("blue_glow", {0, 0, 8, 8});
    }

    Ref<GUIImage> piece(int index) const { return bar->getChildAt(index).as<GUIImage>(); }

    Ref<GUIProgressBar> bar = make<GUIHorizontalProgressBar>(100);
};

TEST_F(GuiBarTest, AShortFillCutsTheEndsAndALongOneStretchesTheInside) {
    bar->setStyle("blue", 18).create().setValues(0, 100, 27);
    EXPECT_NEAR(piece(kBegin)->image()->width(), 13, 1);
    EXPECT_NEAR(piece(kEnd)->image()->width(), 14, 1);
    EXPECT_EQ(piece(kEnd)->x(), 9);
    EXPECT_FALSE(piece(kFill)->visible());

    bar->setValue(500);
    EXPECT_EQ(piece(kEnd)->image()->width(), 18);
    EXPECT_EQ(piece(kEnd)->x(), 82);
    EXPECT_DOUBLE_EQ(piece(kFill)->scaleX(), 4 * 1.04);

    bar = make<GUIVerticalProgressBar>(100);
    bar->setStyle("blue", 18, false).create().setValues(0, 10, 5);
    EXPECT_EQ(piece(kEnd)->position(), (Point{0, -32}));
    EXPECT_EQ(piece(kEnd)->scaleY(), -1);
    EXPECT_THROW(bar->setText("5"), std::logic_error);
}

TEST_F(GuiBarTest, AMultiStyleFollowsTheFill) {
    bar->setMultiStyle(json::decode(R"([["red", 1], ["blue", 0]])"), 18).create().setValues(0, 100, 99);
    EXPECT_EQ(piece(kFill)->originalImageWidth, 16);
    bar->incrementValue();
    EXPECT_EQ(piece(kFill)->originalImageWidth, 15);
    bar->setValue(0);
    EXPECT_EQ(bar->getStyle(), "blue");
    bar->setValues(5, 5, 5);
    EXPECT_EQ(bar->getStyle(), "red");
}

TEST_F(GuiBarTest, RisesOverTimeWithItsGlowAndFallsAtOnce) {
    bar->setStyle("blue", 18).create().setValues(0, 100, 25).showGlow();
    int completed = 0;
    bar->animateFillTo(
        75, [&] { ++completed; }, 4);
    wait(1s);
    EXPECT_NEAR(bar->value(), 50, 2);
    EXPECT_EQ(piece(kGlow)->x(), piece(kEnd)->x());
    wait(1100ms);
    EXPECT_EQ(completed, 1);

    bar->animateFillTo(25, [&] { ++completed; });
    EXPECT_EQ(bar->value(), 25);
    bar->animateFillTo(100, [&] { ++completed; });
    bar->dispose();
    wait(1s);
    EXPECT_EQ(completed, 2);
}

TEST_F(GuiBarTest, TheDiscFillsClockwiseFromTheTop) {
    addAsset("quarter", {0, -100, 100, 100});
    const auto disc = root->add(make<GUICircleProgressBar>("quarter"), {200, 200});
    const auto covers = [&](Point offset) {
        frame();
        return static_cast<bool>(disc->node().getHitNode(200 + offset.x, 200 + offset.y));
    };
    disc->setValues(0, 1, 0.3);
    EXPECT_TRUE(covers({50, -50}));
    EXPECT_TRUE(covers({80, 20}));
    EXPECT_FALSE(covers({80, 30}));
    EXPECT_FALSE(covers({-50, -50}));
    disc->setValues(0, 1, 2);
    EXPECT_TRUE(covers({-5, -50}));
    disc->setValues(1, 1, 1);
    EXPECT_FALSE(covers({5, -50}));
}

} // namespace
} // namespace zanderly::gui
