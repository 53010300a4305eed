#include "journeys/EconomyJourney.h"

#include "behaviours/economy/supply/ControllerSupplyCenter.h"
#include "behaviours/economy/supply/ControllerSupplyTrader.h"
#include "sandbox/server/LocalServer.h"
#include "shell/ConcurrentRandom.h"
#include "shell/TimeManager.h"
#include "ui/popups/PopupEnum.h"

namespace zanderly::sample {
namespace {

using MarketJourney = Journey;
using MarketScreens = ScreenJourney;
INSTANTIATE_SCREENS(MarketScreens);

constexpr std::string_view kMarket = ui::PopupEnum::SUPPLY_CENTER_POPUP;

TEST_P(MarketScreens, EveryViewOfTheStall) {
    start("grown");
    tap(object("market"));
    awaitPopup(kMarket);
    settle();
    screenshot("market-default");
    tap(screen::control("hire"));
    settle();
    screenshot("market-hire");
    tap(screen::control("hire_86400"));
    settle();
    screenshot("market-goods");
    tap(screen::control("select"));
    settle();
    screenshot("market-offers");
}

} // namespace
} // namespace zanderly::sample
