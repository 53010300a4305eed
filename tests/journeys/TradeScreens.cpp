/*
 * Takes pictures of the fortune stall's slot machine, the speed-up popup and the sale popup on
 * wide screens. Each scene is brought up by touch where the game allows it, and given a moment to
 * come to rest before its picture. The speed-up popup gets a schedule made by hand instead.
 */
#include "base/Json.h"
#include "journeys/BookJourney.h"
#include "script/properties/PlayerProperties.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/targets/TargetObject.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/ingame_hud/time/SpeedUpBoost.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/draw/SlotMachineView.h"

namespace zanderly {
namespace {

using namespace std::chrono_literals;

using TradeScreens = Reading<ScreenJourney>;
INSTANTIATE_WIDE_SCREENS(TradeScreens);

TEST_P(TradeScreens, TheSlotMachineSpinsAndRests) {
    start("grown");
    tap(object("fortune_stall"));
    wait(1s);
    screenshot("fortune-stall-actions");
    // The spin starts when its control is dropped on the centre of the open panel, as other panel
    // actions do.
    drag(screen::control("spin_fortune"), ui::IngameHud::getCurrentIngameHud()->position());
    awaitPopup(ui::PopupEnum::SLOT_MACHINE_DRAW_POPUP);
    wait(1s);
    screenshot("slot-machine-spinning");
    tap(screen::control("stop_spin"));
    wait(2s);
    screenshot("slot-machine-stopping");
    // Waits for the view itself to name a prize, since a fixed time could picture reels that still
    // turn.
    playUntil([] { return static_cast<bool>(screen::all<ui::SlotMachineView>().at(0)->highlightedPrize()); });
    settle();
    screenshot("slot-machine-resting");
}

TEST_P(TradeScreens, TheSpeedUpPopupOffersTheSkipAndTheBoosts) {
    start("grown");
    // Both boosts need stock before the popup is built.
    G::property->setValue("boost_minute", 4);
    G::property->setValue("boost_hour", 1);
    const auto schedule = G::macros->createSchedule("predefined", "test");
    schedule->pushMacro()
        .setMembers({make<script::TargetObject>(*object("cabin"))})
        .initMembers()
        .parseExpressions(json::decode(R"([{"type": "wait", "name": "interval", "args": [["interval", 5000]]}])"));
    // The schedule has to be running in its wait of 5000 before the popup takes it, or there would
    // be nothing left to speed up.
    schedule->execute();
    // Nothing in the game opens it: timer panels hand it their waits.
    G::popwMgr->addPopup(ui::PopupEnum::SPEED_UP_POPUP, make<ui::SpeedUpBoost>(*schedule));
    awaitPopup(ui::PopupEnum::SPEED_UP_POPUP);
    screenshot("speed-up");
    tap(screen::control("boost_minute"));
    wait(1s);
    screenshot("speed-up-boost");
}

TEST_P(TradeScreens, TheSellPopupRisesOverTheWarehouse) {
    start("grown");
    tapTab("warehouse");
    openSale("carrot");
    screenshot("sell-property");
}

} // namespace
} // namespace zanderly
