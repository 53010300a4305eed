#include "base/Json.h"
#include "support/GuiTest.h"
#include "ui/popups/map/ContentScrollView.h"
#include "ui/popups/map/MapContent.h"

namespace zanderly::ui {
namespace {

/// Content of a given height, as the map's drawings would measure it.
class Sheet final : public gui::GUIContainer {
public:
    explicit Sheet(double height) : _height(height) {}
    double height() const override { return _height; }
    double width() const override { return 100; }

private:
    double _height;
};

class MapScrollTest : public GuiTest {
protected:
    /// A window 1000 high over content 3000 high, which may stand 1000 above or below the middle.
    Ref<ContentScrollView> view(double contentHeight = 3000) {
        auto scroll = root->add(make<ContentScrollView>());
        scroll->initialize(*make<Sheet>(contentHeight), json::decode(R"({"low": {"x": 700, "y": 453}})"), {0, 1000});
        return scroll;
    }
};

TEST_F(MapScrollTest, ADragFollowsTheFingerWithinTheRangeAndATenthOfItBeyond) {
    const Ref<ContentScrollView> scroll = view();
    EXPECT_EQ(scroll->maxPosition(), (Point{0, 1000}));
    scroll->moveBy(400.7);
    EXPECT_EQ(scroll->scrollPosition(), (Point{0, 400}));
    scroll->moveBy(600);
    EXPECT_EQ(scroll->scrollPosition(), (Point{0, 1000}));
    scroll->moveBy(100);
    EXPECT_EQ(scroll->scrollPosition(), (Point{0, 1010}));

    // A release beyond the edge springs back, however fast it was.
    scroll->moveByWithInertia(10, 500);
    settle();
    EXPECT_EQ(scroll->scrollPosition(), (Point{0, 1000}));
}

TEST_F(MapScrollTest, AFlickGlidesOnByItsSpeedAndStopsAtTheEdge) {
    const Ref<ContentScrollView> scroll = view();
    // 200 units in 100 ms: a speed of 16.5, which glides the window's length times 16.5 / 20.
    scroll->moveByWithInertia(100, 200);
    settle();
    EXPECT_EQ(scroll->scrollPosition(), (Point{0, 825}));
    scroll->moveByWithInertia(100, 400);
    settle();
    EXPECT_EQ(scroll->scrollPosition(), (Point{0, 1000}));

    scroll->moveByWithInertia(100, -4);
    settle();
    EXPECT_EQ(scroll->scrollPosition(), (Point{0, 1000})) << "too slow to glide";
    scroll->moveByWithInertia(0, -400);
    settle();
    EXPECT_EQ(scroll->scrollPosition(), (Point{0, 1000})) << "no time, no speed";
}

TEST_F(MapScrollTest, MovingToAPlaceBringsItToTheMiddleAsFarAsTheEdgesAllow) {
    const Ref<ContentScrollView> scroll = view();
    scroll->moveTo("low");
    settle();
    EXPECT_EQ(scroll->scrollPosition(), (Point{0, -453})) << "and never sideways";
    scroll->moveTo("nowhere");
    settle();
    EXPECT_EQ(scroll->scrollPosition(), (Point{0, -453}));

    const Ref<ContentScrollView> tight = view(1400);
    tight->moveTo("low");
    settle();
    EXPECT_EQ(tight->scrollPosition(), (Point{0, -200}));
}

TEST_F(MapScrollTest, ContentThatFitsTheWindowDoesNotScroll) {
    const Ref<ContentScrollView> scroll = view(600);
    EXPECT_EQ(scroll->maxPosition(), Point{});
    scroll->moveBy(300);
    scroll->moveByWithInertia(100, 400);
    settle();
    EXPECT_EQ(scroll->scrollPosition(), Point{});
}

TEST_F(MapScrollTest, PlotsFillRowsOfSixFromTheRightAndEachRowStandsHigher) {
    EXPECT_EQ(MapContentContainer::plotPosition(0), (Point{712, 453}));
    EXPECT_EQ(MapContentContainer::plotPosition(1), (Point{430, 453}));
    EXPECT_EQ(MapContentContainer::plotPosition(5), (Point{-698, 453}));
    EXPECT_EQ(MapContentContainer::plotPosition(6), (Point{712, 169}));
    EXPECT_EQ(MapContentContainer::plotPosition(35), (Point{-698, -967}));
}

} // namespace
} // namespace zanderly::ui
