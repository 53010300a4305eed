/*
 * Opens the expansions map from the HUD, taps and drags on it, and checks which popup is current
 * and where the plots and edges lie. Each test starts the "grown" village and waits for the popup
 * before touching the map. Scroll positions are read only after settle(), because a flick goes on
 * gliding once the finger is lifted.
 */
#include "journeys/EconomyJourney.h"

#include "link/Content.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "shell/StageUtil.h"
#include "shell/T.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupManager.h"
#include "world/expansions/ExpansionManager.h"
#include "world/objects/IInteractable.h"

namespace zanderly::sample {
namespace {

using MapJourney = Journey;

/// The first plot in sight that is, or is not, open.
Ref<gui::GUIContainer> plotInSight(bool unlocked) {
    // Rows are tried in table order, so the result is the first match in the content and not the
    // one nearest to any edge. A plot scrolled out of the window has no point to tap and is passed
    // over. The result therefore depends on where the map is scrolled at the time of the call.
    for (const Value row : G::cnt->getTable(T::EXPANSION).items()) {
        const std::string id = row["id"].toText();
        if (G::expansions->isUnlocked(id) != unlocked)
            continue;
        Ref<gui::GUIContainer> plot = screen::control("plot_" + id);
        if (screen::findPointOn(*plot))
            return plot;
    }
    throw std::out_of_range("no such plot in sight");
}
using MapScreens = ScreenJourney;
INSTANTIATE_SCREENS(MapScreens);

constexpr std::string_view kMap = ui::PopupEnum::EXPANSIONS_MAP_POPUP;

TEST_P(MapScreens, TheMapOpensOnTheLastOpenPlotAndScrollsToItsEnds) {
    start("grown");
    tap(screen::control("expansions_map"));
    awaitPopup(kMap);
    settle();
    screenshot("map-opened");
    // One point serves both directions: drags go down from it to reach the top, and back up to it
    // to reach the bottom. Lying high on the stage, it leaves room below for the 500 units of
    // travel.
    const Point middle{shell::StageUtil::stageWidth() / 2, shell::StageUtil::stageHeight() / 4};
    for (int flick = 0; flick < 3; ++flick) {
        drag(middle, middle + Point{0, 500}, 4);
        settle();
    }
    screenshot("map-top");
    for (int flick = 0; flick < 4; ++flick) {
        drag(middle + Point{0, 500}, middle, 4);
        settle();
    }
    screenshot("map-bottom");
    // The map is not cut at the window: its edges must hide all that scrolls past them, up to the screen's ends.
    EXPECT_LE(screen::control("map_top_edge")->getBounds()->top(), 0);
    EXPECT_GE(screen::control("map_bottom_edge")->getBounds()->bottom(), shell::StageUtil::stageHeight());
}

TEST_F(MapJourney, ATapOnAPlotNotYetOpenClosesTheMapAndShowsThatExpansion) {
    start("grown");
    tap(screen::control("expansions_map"));
    awaitPopup(kMap);
    settle();
    tap(plotInSight(true));
    EXPECT_EQ(currentPopup(), kMap) << "an open plot ignores taps";

    const Ref<gui::GUIContainer> locked = plotInSight(false);
    // Read before the tap, which closes the map. "plot_exp_1" without its prefix gives "exp_1",
    // the id that the panel's interactable must carry.
    const std::string id = locked->containerId.substr(std::string_view("plot_").size());
    tap(locked);
    settle();
    EXPECT_EQ(currentPopup(), "");
    const auto panel = ui::IngameHud::getCurrentIngameHud();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getDescriptor()->getInteractable()->getData()["id"], id);
}

/// A screen wider than the map's sheet, which leaves the village and the HUD in sight on either side.
class WideMapJourney : public Journey {
protected:
    WideMapJourney() : Journey({.size = {2560, 1080}}) {}
};

// A popup that the HUD beside the map asked for would wait behind it, as would a panel that a questline's icon opens.
TEST_F(WideMapJourney, TheHudBesideTheMapTakesNoTouch) {
    start("grown");
    // Kept as a bare point, since the map will hide the icon: the second tap must land on the same
    // spot without looking for a visible part of it.
    const Point mapIcon = screen::control("expansions_map")->getBounds()->center();
    tap(mapIcon);
    awaitPopup(kMap);
    settle();
    ASSERT_FALSE(screen::findPointOn(*screen::control("expansions_map")));
    tap(mapIcon);
    settle();
    // A second request would wait behind the open map, where currentPopup() does not show it, so
    // the queue is asked as well. Closing the map at the end proves that nothing follows it.
    EXPECT_FALSE(G::popwMgr->isPopupQueued(kMap)) << "the HUD's icon asked for a second map";
    EXPECT_EQ(currentPopup(), kMap);
    tap(screen::control("close"));
    settle();
    EXPECT_EQ(currentPopup(), "");
}

TEST_F(MapJourney, AFlickGlidesTheMapWithinItsEnds) {
    start("grown");
    tap(screen::control("expansions_map"));
    awaitPopup(kMap);
    settle();
    const Point middle{shell::StageUtil::stageWidth() / 2, shell::StageUtil::stageHeight() / 2};
    const Ref<gui::GUIContainer> first = screen::control("plot_exp_1");
    const double before = first->derivedY();
    drag(middle, middle + Point{0, -200}, 3);
    settle();
    EXPECT_LT(first->derivedY(), before) << "the map follows the finger up";
    // Four flicks are meant to use up the whole way down. The fifth must then leave the plot at
    // exactly the same height, which a map that overshoots or creeps would not do.
    for (int flick = 0; flick < 4; ++flick) {
        drag(middle, middle + Point{0, -300}, 2);
        settle();
    }
    const double end = first->derivedY();
    drag(middle, middle + Point{0, -300}, 2);
    settle();
    EXPECT_EQ(first->derivedY(), end) << "held at the bottom end";
}

TEST_F(MapJourney, AnExpansionWithoutItsPlaceOnTheMapIsAContentErrorAndTheMapStillOpens) {
    start("grown");
    // Must happen before the map opens, since the popup reads the row when it places its plots.
    G::cnt->getData(T::EXPANSION, "exp_1").erase("popup_params");
    tap(screen::control("expansions_map"));
    awaitPopup(kMap);
    EXPECT_FALSE(takeProblems().empty());
    EXPECT_EQ(currentPopup(), kMap);
}

} // namespace
} // namespace zanderly::sample
