#include "journeys/EconomyJourney.h"

#include "shell/StageUtil.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/popups/PopupEnum.h"
#include "world/expansions/ExpansionManager.h"

namespace zanderly::sample {
namespace {

using MapJourney = Journey;
using MapScreens = ScreenJourney;
INSTANTIATE_SCREENS(MapScreens);

constexpr std::string_view kMap = ui::PopupEnum::EXPANSIONS_MAP_POPUP;

TEST_P(MapScreens, TheMapOpensOnTheLastOpenPlotAndScrollsToItsEnds) {
    start("grown");
    tap(screen::control("expansions_map"));
    awaitPopup(kMap);
    settle();
    screenshot("map-opened");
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
}

} // namespace
} // namespace zanderly::sample
