/*
 * Checks the map popup's scrolling and its layout. The scrolling tests put a plain sheet of a
 * chosen height into a window 1000 high, so each expected position follows from simple arithmetic;
 * movements that glide or spring are settled before they are checked. The layout tests compare
 * plot places, dashes and drawings with fixed coordinates, using assets of made-up sizes.
 */
#include "base/Json.h"
#include "gui/images/GUIImage.h"
#include "support/GuiTest.h"
#include "ui/popups/map/ContentScrollView.h"
#include "ui/popups/map/MapContent.h"

#include <set>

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
        // The JSON names the places that `moveTo` knows, here a single one, off the middle both
        // ways.
        scroll->initialize(*make<Sheet>(contentHeight), json::decode(R"({"low": {"x": 700, "y": 453}})"), {0, 1000});
        return scroll;
    }
};

TEST_F(MapScrollTest, ADragFollowsTheFingerWithinTheRangeAndATenthOfItBeyond) {
    const Ref<ContentScrollView> scroll = view();
    EXPECT_EQ(scroll->maxPosition(), (Point{0, 1000}));
    scroll->moveBy(400.7);
    // The fraction is dropped: 400.7 moves by 400.
    EXPECT_EQ(scroll->scrollPosition(), (Point{0, 400}));
    scroll->moveBy(600);
    EXPECT_EQ(scroll->scrollPosition(), (Point{0, 1000}));
    scroll->moveBy(100);
    // The content already stands at the edge, so all 100 units lie beyond it and count for 10.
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
    // From 0, 1000 * 16.5 / 20 = 825, which is still short of the edge at 1000.
    EXPECT_EQ(scroll->scrollPosition(), (Point{0, 825}));
    scroll->moveByWithInertia(100, 400);
    settle();
    // Twice the speed from 825 would carry far past the edge, so the glide is cut at 1000.
    EXPECT_EQ(scroll->scrollPosition(), (Point{0, 1000}));

    // This flick and the next point back into the range. If either did glide, the position would
    // leave 1000 and show it.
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
    // A place 453 below the middle needs the content moved up by 453, well within the 1000
    // allowed. Its x of 700 is ignored.
    EXPECT_EQ(scroll->scrollPosition(), (Point{0, -453})) << "and never sideways";
    // An unknown name leaves the content where it was.
    scroll->moveTo("nowhere");
    settle();
    EXPECT_EQ(scroll->scrollPosition(), (Point{0, -453}));

    // Content 1400 high leaves (1400 - 1000) / 2 = 200 either way, so the wanted -453 stops at
    // -200.
    const Ref<ContentScrollView> tight = view(1400);
    tight->moveTo("low");
    settle();
    EXPECT_EQ(tight->scrollPosition(), (Point{0, -200}));
}

TEST_F(MapScrollTest, ContentThatFitsTheWindowDoesNotScroll) {
    // Half the difference would be (600 - 1000) / 2 = -200; the limit has to be zero, not
    // negative.
    const Ref<ContentScrollView> scroll = view(600);
    EXPECT_EQ(scroll->maxPosition(), Point{});
    scroll->moveBy(300);
    scroll->moveByWithInertia(100, 400);
    settle();
    EXPECT_EQ(scroll->scrollPosition(), Point{});
}

// Columns are 282 apart and rows 284. Plot 5 stands at 712 - 5 * 282 = -698, and plot 6 begins the
// next row at 453 - 284 = 169. Plot 35 is the last of the sixth row, at 453 - 5 * 284 = -967.
TEST_F(MapScrollTest, PlotsFillRowsOfSixFromTheRightAndEachRowStandsHigher) {
    EXPECT_EQ(MapContentContainer::plotPosition(0), (Point{712, 453}));
    EXPECT_EQ(MapContentContainer::plotPosition(1), (Point{430, 453}));
    EXPECT_EQ(MapContentContainer::plotPosition(5), (Point{-698, 453}));
    EXPECT_EQ(MapContentContainer::plotPosition(6), (Point{712, 169}));
    EXPECT_EQ(MapContentContainer::plotPosition(35), (Point{-698, -967}));
}

/// The map's drawings, the dash told from the rest by its size.
class MapDrawingsTest : public GuiTest {
protected:
    // The assets must be known before a test makes the map, whose images take their sizes from
    // them.
    MapDrawingsTest() {
        addAsset("window_plots_map_drawing_dash", {0, 0, 26, 7});
        for (const char* name : {"tree", "ruins", "column", "hill", "mine", "miner", "cart", "road", "tent", "rocks",
                                 "well", "river", "bridge", "stump", "reeds", "fish", "duck", "boat"})
            addAsset(std::string("window_plots_map_drawing_") + name, {0, 10, 100, 80});
    }
};

TEST_F(MapDrawingsTest, DottedPathsRunAtThreeAnglesUnderTheDrawingsAboveAndBelowThePlots) {
    const auto map = root->add(make<MapContentContainer>(Value::list()));
    const auto& layers = map->children();
    ASSERT_EQ(layers.size(), 4U) << "paths, drawings above, drawings below, plots";

    std::set<double> angles;
    for (const Ref<gui::GUIContainer>& dash : layers[0]->children()) {
        const auto image = dash.as<gui::GUIImage>();
        // The size of 26 by 7 belongs to the dash alone, so this proves that no other drawing has
        // slipped into the layer of paths.
        ASSERT_TRUE(image && image->originalImageWidth == 26 && image->originalImageHeight == 7);
        angles.insert(image->rotation());
    }
    EXPECT_EQ(layers[0]->children().size(), 45U);
    EXPECT_EQ(angles, (std::set<double>{-148, -57.2, -56.5}));

    const auto spanOf = [](const gui::GUIContainer& layer) {
        // Starts from the first drawing, so the layer must not be empty.
        std::pair span{layer.children().at(0)->y(), layer.children().at(0)->y()};
        for (const Ref<gui::GUIContainer>& drawing : layer.children())
            span = {std::min(span.first, drawing->y()), std::max(span.second, drawing->y())};
        return span;
    };
    EXPECT_EQ(layers[1]->children().size(), 41U);
    EXPECT_EQ(spanOf(*layers[1]), std::pair(-1240.0, -827.0));
    EXPECT_EQ(layers[2]->children().size(), 31U);
    EXPECT_EQ(spanOf(*layers[2]), std::pair(876.0, 1253.0));
    // The highest hill and the lowest boat are drawn at 0.8 of their 80 units.
    EXPECT_EQ(map->height(), 1253 + 32 + 1240 + 32) << "from the drawings' own heights";
}

} // namespace
} // namespace zanderly::ui
