#include "journeys/EconomyJourney.h"

#include "economy/Statistics.h"
#include "gui/buttons/GUITrigger.h"
#include "sandbox/server/LocalServer.h"
#include "shell/TimeManager.h"
#include "ui/popups/PopupEnum.h"

namespace zanderly::sample {
namespace {

using CollectionJourney = Journey;
using CollectionScreens = ScreenJourney;
INSTANTIATE_SCREENS(CollectionScreens);

constexpr std::string_view kShip = ui::PopupEnum::COLLECTIONS_POPUP;
constexpr std::string_view kBanner = ui::PopupEnum::COLLECTION_DROP_POPUP;

TEST_P(CollectionScreens, TheShipShowsEachTabAndTheBannerFallsIn) {
    start("grown");
    tap(object("collector"));
    awaitPopup(kShip);
    settle();
    screenshot("collections-woodland");
    tap(screen::control("tab_seaside"));
    settle();
    screenshot("collections-seaside");
    tap(screen::control("close"));
    settle();

    perform("leaf_pile", "search_leaves");
    wait(6s);
    awaitPopup(kBanner);
    wait(1500ms);
    screenshot("collection-drop");
}

} // namespace
} // namespace zanderly::sample
