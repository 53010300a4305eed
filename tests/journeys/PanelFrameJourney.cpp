/*
 * Checks on real pixels, at three aspect ratios, how the panel of a chosen object sits in the
 * screen and over the village. Each test starts a prepared village, touches an object and measures
 * what is then shown: texts against their card, the close button against the screen, and
 * neighbouring objects against the panel. The tests on fading probe points of the stage and ask
 * the view of each object whether it is hit there, so that only what truly lies under the panel
 * counts.
 */
#include "base/Text.h"
#include "gui/MobileUIScale.h"
#include "gui/text/GUITextField.h"
#include "journeys/PanelJourney.h"
#include "journeys/ShopJourney.h"
#include "link/Content.h"
#include "script/properties/Properties.h"
#include "shell/StageUtil.h"
#include "views/objects/WorldObjectView.h"
#include "views/ranges/ModifierProgress.h"
#include "world/objects/IPositioning.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"
#include "world/tiles/Tile.h"

namespace zanderly::sample {
namespace {

/// The real pixels at 4:3, 16:9 and 21:9, for what keeps to the screen's edges.
class ThreeWidths : public Journey, public testing::WithParamInterface<platform::WindowSize> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already be
    // used here.
    ThreeWidths() : Journey({.size = GetParam(), .realPixels = true}) {}
};

using PanelFrameScreens = PanelTouches<Shopping<ThreeWidths>>;
INSTANTIATE_TEST_SUITE_P(Screens, PanelFrameScreens,
                         testing::Values(ScreenJourney::kSizes[0], ScreenJourney::kSizes[1],
                                         platform::WindowSize{2520, 1080}));

// Goes down through the visible children only, so a text inside a hidden container is not
// collected even if it is marked visible itself. Texts nested in other texts are found too.
void collectTexts(const gui::GUIContainer& element, std::vector<Ref<gui::GUITextField>>& texts) {
    for (const Ref<gui::GUIContainer>& child : element.children()) {
        if (!child->visible())
            continue;
        if (const Ref<gui::GUITextField> text = child.as<gui::GUITextField>())
            texts.push_back(text);
        collectTexts(*child, texts);
    }
}

TEST_P(PanelFrameScreens, TheBonusesOfABuildingStandOnTheirCard) {
    start("grown");
    touch("bakery");
    press(screen::control("modifiers"));
    const std::vector<Ref<views::ModifierProgress>> gauges = screen::all<views::ModifierProgress>();
    ASSERT_EQ(gauges.size(), 1U);
    EXPECT_TRUE(screen::shows("0%"));

    const Rect card = gauges[0]->children().front()->getBounds().value();
    std::vector<Ref<gui::GUITextField>> texts;
    collectTexts(*gauges[0], texts);
    // Guards the loop below, which would pass on an empty list.
    ASSERT_FALSE(texts.empty());
    for (const Ref<gui::GUITextField>& text : texts)
        EXPECT_TRUE(card.contains(screen::pointOn(*text))) << '"' << text->getText() << "\" is off the card";
    screenshot("panel-bonuses");
}

TEST_P(PanelFrameScreens, TheCloseButtonKeepsToTheUpperRightCornerOfEveryScreen) {
    start("grown");
    touch("bakery");
    const Point close = screen::control("close")->node().derivedPosition();
    const double scale = G::uiScale->scale();
    // The button is tied to the right edge but to the middle of the height, not to the top. At a
    // scale of 0.5 it stands 59.5 pixels from the right edge and 336 pixels above the middle, give
    // or take one pixel.
    EXPECT_NEAR(close.x, shell::StageUtil::stageWidth() - 119 * scale, 1);
    EXPECT_NEAR(close.y, shell::StageUtil::stageHeight() / 2 - (452 + 220) * scale, 1);
}

// The name floats at a fixed height above the middle of the object, well above the roof of a house; what stands there
// behind it must have faded, or the name reads as that of the house behind.
TEST_P(PanelFrameScreens, ThePanelsNameStandsOnlyOverFadedNeighbours) {
    start("grown");
    for (const std::string_view building : {"jeffs_hut", "maras_hut", "bakery"}) {
        touch(building);
        const Ref<world::WorldObject> target = object(building);
        const Ref<gui::GUIContainer> name =
            screen::text(G::cnt->getLockit(target->properties->getValue("name_text_id").wholeOrZero()));
        const Point middle = screen::touchArea(*name).center();
        // The text's width is in GUI units while the points are in stage pixels, hence the scale.
        // A name 200 units wide at scale 0.5 has a half span of 50 pixels and is probed at -45,
        // -22.5, 0, 22.5 and 45 from its middle.
        const double halfSpan = name.as<gui::GUITextField>()->getProperTextWidth() * G::uiScale->scale() / 2;
        for (const double along : {-0.9, -0.45, 0.0, 0.45, 0.9}) {
            const Point under = middle + Point{along * halfSpan, 0};
            for (const Ref<world::WorldObject>& neighbour : G::objects->all()) {
                // The chosen object is left out, since it may stay opaque under its own name. An
                // object without a view cannot be hit.
                if (neighbour != target && neighbour->view() &&
                    views::WorldObjectView::of(*neighbour->view()).hits(under)) {
                    EXPECT_LT(neighbour->getNode()->alpha(), 1)
                        << neighbour->getData()["id"].toText() << " stands opaque behind the name of " << building;
                }
            }
        }
    }
}

/// Whether the node lies within the other.
bool within(const vexlin::Node& node, const vexlin::Node& around) {
    for (Ref<vexlin::Node> up = node.parent(); up; up = up->parent()) {
        if (up.get() == &around)
            return true;
    }
    return false;
}

// Whatever stands on the land in front of the chosen object, between it and the player, and reaches into its panel has
// faded as what stands behind it has, or the panel reads as that of the bright thing in front.
TEST_P(PanelFrameScreens, WhatStandsInFrontWithinThePanelHasFadedToo) {
    constexpr double kProbeStep = 8;
    start("starter");
    for (const std::string_view chosen : {"windmill", "jeffs_hut", "notice_board"}) {
        touch(chosen);
        const Ref<world::WorldObject> target = object(chosen);
        ASSERT_TRUE(ui::IngameHud::isAtObject(*target)) << chosen;
        Rect panel;
        // The panel's area is the union of the touch areas of its named controls. The close button
        // is left out because it keeps to the screen's edge and would stretch the area far beyond
        // the panel.
        for (const Ref<gui::GUIContainer>& control : screen::elements()) {
            if (!control->containerId.empty() && control->containerId != "close" &&
                within(control->node(), ui::IngameHud::getCurrentIngameHud()->node()))
                panel = panel.united(screen::touchArea(*control));
        }
        const world::TileCoords at = target->positioning->getTileCoords();
        for (const Ref<world::WorldObject>& other : G::objects->all()) {
            // An object without a position is given the tile of the chosen one. Its sum of row and
            // column is then not greater, so it never counts as standing in front.
            const world::TileCoords its = other->positioning ? other->positioning->getTileCoords() : at;
            // Only what stands on its tiles fades; a walker does not.
            const bool inFront = its.row + its.column > at.row + at.column && G::getTile(its.column, its.row) &&
                                 G::getTile(its.column, its.row)->collider() == other;
            // What has already faded needs no probing. The node is tested before its alpha is
            // read.
            if (!inFront || !other->view() || !other->getNode() || other->getNode()->alpha() < 1)
                continue;
            bool reaches = false;
            // Both loops stop at the first hit. An area of 400 by 240 pixels takes at most 50 * 30
            // = 1500 probes for each object, and a part narrower than the step may slip between
            // them.
            for (double y = panel.y; y < panel.y + panel.height && !reaches; y += kProbeStep) {
                for (double x = panel.x; x < panel.x + panel.width && !reaches; x += kProbeStep)
                    reaches = static_cast<bool>(views::WorldObjectView::of(*other->view()).hits({x, y}));
            }
            EXPECT_FALSE(reaches) << other->getData()["id"].toText() << " stands bright in front of " << chosen << ", "
                                  << its.row - at.row << " rows and " << its.column - at.column << " columns on";
        }
        screenshot(text::format("panel-front-faded-{}", chosen));
    }
}

TEST_P(PanelFrameScreens, TheShopCountsWhatTheVillageHolds) {
    start("grown");
    settle();
    openTab("buildings");
    EXPECT_TRUE(screen::shows("1/1"));
    screenshot("shop-grown");
}

} // namespace
} // namespace zanderly::sample
