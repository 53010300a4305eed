/*
 * Plays the popup that shortens a running wait, either by paying premium or by spending boosts,
 * and checks the screen, the stock, the calls to the server and whether the wait goes on. openOver
 * starts a real schedule on the cabin and lays the popup over it, so a test that depends on stock
 * sets it beforehand. The slider sets the amount, "premium" and "boost_minute" switch the means,
 * and "accept" commits.
 */
#include "base/Json.h"
#include "gui/buttons/GUITrigger.h"
#include "script/behaviours/Macros.h"
#include "script/properties/PlayerProperties.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/targets/TargetObject.h"
#include "support/Journey.h"
#include "ui/ingame_hud/time/SpeedUpBoost.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWindow.h"
#include "ui/widgets/controls/Slider.h"
#include "world/objects/WorldObject.h"

namespace zanderly {
namespace {

constexpr std::string_view kSpeedUp = ui::PopupEnum::SPEED_UP_POPUP;

class SpeedUpJourney : public Journey {
protected:
    void SetUp() override { start(); }

    /// A wait of the cabin's, and the popup over it. Nothing in the game opens it: timer panels hand it their waits.
    Ref<ui::PopupWindow> openOver(int seconds) {
        _schedule = G::macros->createSchedule("predefined", "test");
        _schedule->pushMacro()
            .setMembers({make<script::TargetObject>(*object("cabin"))})
            .initMembers()
            .parseExpressions(json::decode(
                text::format(R"([{{"type": "wait", "name": "interval", "args": [["interval", {}]]}}])", seconds)));
        // Started before the popup is added, so that the popup opens over a wait already under
        // way.
        _schedule->execute();
        G::popwMgr->addPopup(kSpeedUp, make<ui::SpeedUpBoost>(*_schedule));
        awaitPopup(kSpeedUp);
        return G::popwMgr->currentPopup();
    }

    // Asks the cabin's macros and not the schedule, so it tells whether the cabin itself is still
    // held up.
    bool waiting() const { return object("cabin")->macros->busy(); }

    static Ref<ui::Slider> slider() { return screen::control("amount").as<ui::Slider>(); }

    /// Taps the slider's button that steps up, and answers whether it takes touches.
    bool stepUp() {
        Ref<gui::GUITrigger> more;
        // Picks the trigger furthest to the right among the slider's direct children; with buttons
        // at x 10 and 200, the second one wins.
        for (const Ref<gui::GUIContainer>& child : slider()->children())
            if (const auto button = child.as<gui::GUITrigger>(); button && (!more || button->x() > more->x()))
                more = button;
        const std::optional<Point> at = screen::findPointOn(*more);
        if (!at)
            return false;
        tap(*at);
        frame();
        return true;
    }

    // Kept in a field so that the test still holds the schedule after openOver returns.
    Ref<script::Schedule> _schedule;
};

TEST_F(SpeedUpJourney, WithoutBoostsOnlyTheSkipIsOfferedAndEndsTheWait) {
    G::property->setValue("boost_minute", 0);
    const Ref<ui::PopupWindow> popup = openOver(600);
    EXPECT_FALSE(screen::has("boost_minute"));
    EXPECT_EQ(screen::control("premium")->x(), 0);
    EXPECT_TRUE(screen::shows("Done at once!"));
    EXPECT_FALSE(stepUp());
    EXPECT_EQ(slider()->currentValue(), 1);
    screenshot("speed-up-skip");

    // Read before the tap, as the test fixes no price and only checks that the stock went down.
    const double premium = stock("premium");
    tap(screen::control("accept"));
    settle();
    EXPECT_TRUE(popup->disposed());
    EXPECT_LT(stock("premium"), premium);
    EXPECT_TRUE(server().last("hasten").isRecord());
    EXPECT_FALSE(waiting());
}

TEST_F(SpeedUpJourney, TheSliderStopsWhereTheBoostsEndTheWait) {
    G::property->setValue("boost_minute", 5);
    const Ref<ui::PopupWindow> popup = openOver(150);
    tap(screen::control("boost_minute"));
    frame();
    // The label shows what would be left: 5 held less 1 on the slider is x4, and less 3 is x2.
    EXPECT_TRUE(screen::shows("x4"));
    EXPECT_FALSE(screen::shows("Done at once!"));
    // Two taps go from 1 to 3; the other two prove that the slider stays there.
    for (int step = 0; step < 4; ++step)
        stepUp();
    // Three take off three minutes of two and a half.
    EXPECT_EQ(slider()->currentValue(), 3);
    EXPECT_TRUE(screen::shows("x2"));
    EXPECT_TRUE(screen::shows("Done at once!"));
    screenshot("speed-up-boosts");

    // Back on the skip, the boosts count in full again.
    tap(screen::control("premium"));
    frame();
    EXPECT_TRUE(screen::shows("x5"));
    tap(screen::control("boost_minute"));
    frame();
    tap(screen::control("accept"));
    settle();
    EXPECT_TRUE(popup->disposed());
    // The slider was back at 1 when accepted, so one boost is spent and 90 of the 150 seconds
    // remain.
    EXPECT_EQ(stock("boost_minute"), 4);
    EXPECT_EQ(server().last("hasten_boost")["boost_amount"], 1);
    EXPECT_TRUE(waiting());
}

TEST_F(SpeedUpJourney, ThePriceFollowsTheClockAndTheEndOfTheWaitClosesIt) {
    const Ref<ui::PopupWindow> popup = openOver(3600);
    const std::vector<std::string> before = screen::texts();
    wait(20min);
    EXPECT_NE(screen::texts(), before);
    EXPECT_EQ(currentPopup(), kSpeedUp);
    // 20 and 41 minutes make 61, one past the 3600 seconds.
    wait(41min);
    EXPECT_TRUE(popup->disposed());
    EXPECT_FALSE(waiting());
    EXPECT_FALSE(server().last("hasten").isRecord());
}

TEST_F(SpeedUpJourney, AnUnaffordableSkipAsksForTheMissingGems) {
    G::property->setValue("premium", 0);
    const Ref<ui::PopupWindow> popup = openOver(6000);
    tap(screen::control("accept"));
    // Gems cannot be skipped: the gem packs take the missing requirements' place.
    awaitPopup("premiumShopPopup");
    EXPECT_TRUE(popup->disposed());
    EXPECT_FALSE(server().last("hasten").isRecord());
    EXPECT_TRUE(waiting());
}

} // namespace
} // namespace zanderly
