#include "base/Json.h"
#include "economy/alerts/AlertsManager.h"
#include "economy/daily/DailyRewardChain.h"
#include "economy/daily/DailyRewardChainsManager.h"
#include "journeys/BookJourney.h"
#include "link/Content.h"
#include "shell/T.h"
#include "support/Journey.h"
#include "support/Screen.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupManager.h"

#include <algorithm>

namespace zanderly {
namespace {

using economy::AlertPath;
using economy::DailyRewardChain;

const AlertPath kPremiumPath{"premium_shop", "special_offer", "daily_premium"};

AlertPath calendarStep(int step) {
    return {"profile", "daily_rewards", std::to_string(step)};
}

class DailyChainJourney : public Reading<Journey> {
protected:
    static Ref<DailyRewardChain> calendar() {
        return G::dailyRewardChainsMgr->getChain(DailyRewardChain::TYPE_DAILY_REWARDS);
    }

    static Ref<DailyRewardChain> premium() {
        return G::dailyRewardChainsMgr->getChain(DailyRewardChain::TYPE_DAILY_PREMIUM);
    }

    /// Claims as the calendar's card and the premium shop's slot do; the profile book's own journey taps the cards.
    void claim(const AlertPath& path) {
        G::alertsMgr->unregisterAndNotify(path);
        settle();
    }

    /// Whether the premium shop was asked for: it opens, or waits behind what is on the screen.
    static bool premiumShopAsked() {
        return currentPopup() == ui::PopupEnum::PREMIUM_SHOP_POPUP ||
               G::popwMgr->isPopupQueued(ui::PopupEnum::PREMIUM_SHOP_POPUP);
    }

    /// Starts again the next day, or later.
    void comeBack(int days) {
        restart(std::chrono::hours(24 * days));
        playUntil([] { return static_cast<bool>(calendar()); });
    }
};

TEST_F(DailyChainJourney, EachDayBringsTheNextStepAndAClaimPaysOnce) {
    start();
    playUntil([] { return static_cast<bool>(calendar()); });
    // The calendar counts from the first day played.
    EXPECT_EQ(calendar()->currentStep(), 0);
    EXPECT_FALSE(G::alertsMgr->obtain({"profile", "daily_rewards"}));
    comeBack(1);
    EXPECT_EQ(calendar()->currentStep(), 1);
    ASSERT_TRUE(G::alertsMgr->isValid(calendarStep(1)));
    const double boosts = stock("boost_minute");
    claim(calendarStep(1));
    EXPECT_EQ(stock("boost_minute"), boosts + 1);
    EXPECT_EQ(server().last("alert_triggered")["path"][2], "1");

    // Later the same day nothing more is due.
    comeBack(0);
    EXPECT_EQ(calendar()->currentStep(), 1);
    EXPECT_FALSE(G::alertsMgr->obtain(calendarStep(1)));
    comeBack(1);
    EXPECT_EQ(calendar()->currentStep(), 2);
    EXPECT_TRUE(G::alertsMgr->isValid(calendarStep(2)));
    EXPECT_FALSE(G::alertsMgr->obtain(calendarStep(1)));
    EXPECT_EQ(server().last("daily_rewards_update")["timezone_offset"], 0);
}

TEST_F(DailyChainJourney, AStepLeftUnclaimedDropsAtTheNextStart) {
    start();
    playUntil([] { return static_cast<bool>(calendar()); });
    comeBack(1);
    const double boosts = stock("boost_minute");
    comeBack(1);
    // The first day's speed-up dropped at the start, and the second day's waits.
    settle();
    EXPECT_EQ(stock("boost_minute"), boosts + 1);
    EXPECT_FALSE(G::alertsMgr->obtain(calendarStep(1)));
    EXPECT_TRUE(G::alertsMgr->isValid(calendarStep(2)));
    EXPECT_EQ(server().heard("alert_triggered").size(), 1U);
    claim(calendarStep(2));
    EXPECT_EQ(stock("boost_minute"), boosts + 2);
}

TEST_F(DailyChainJourney, AMissedDayBreaksTheCalendarUntilItIsRestoredOrReset) {
    start();
    playUntil([] { return static_cast<bool>(calendar()); });
    comeBack(1);
    claim(calendarStep(1));
    comeBack(3);
    // Two days missed, and today's: each missed day is paid for.
    ASSERT_EQ(calendar()->skippedSteps(), 3);
    EXPECT_FALSE(G::alertsMgr->obtain({"profile", "daily_rewards"}));
    EXPECT_EQ(calendar()->getRestoreCost()[0][1], 4);

    const double premium = stock("premium");
    calendar()->restore();
    EXPECT_EQ(stock("premium"), premium - 4);
    EXPECT_EQ(server().last("daily_rewards_restore")["type"], "daily_rewards");
    for (const int step : {2, 3, 4})
        EXPECT_TRUE(G::alertsMgr->isValid(calendarStep(step))) << step;
    claim(calendarStep(2));
    claim(calendarStep(3));
    // The server has the same calendar: today's step, left unclaimed, drops at the start, and nothing more is due.
    comeBack(0);
    EXPECT_EQ(calendar()->skippedSteps(), 0);
    EXPECT_EQ(calendar()->currentStep(), 4);
    EXPECT_EQ(server().last("alert_triggered")["path"][2], "4");
    EXPECT_FALSE(G::alertsMgr->obtain({"profile", "daily_rewards"}));

    // Away longer, the stretch grows.
    comeBack(2);
    ASSERT_EQ(calendar()->skippedSteps(), 2);
    comeBack(1);
    ASSERT_EQ(calendar()->skippedSteps(), 3);
    calendar()->reset();
    EXPECT_EQ(server().last("daily_rewards_reset")["type"], "daily_rewards");
    EXPECT_EQ(calendar()->currentStep(), 1);
    EXPECT_TRUE(G::alertsMgr->isValid(calendarStep(1)));
    comeBack(0);
    EXPECT_EQ(calendar()->currentStep(), 1);
    EXPECT_EQ(calendar()->skippedSteps(), 0);
}

TEST_F(DailyChainJourney, TheBoughtWeekOpensTheShopEachDayAndEnds) {
    start();
    playUntil([] { return static_cast<bool>(calendar()); });
    // Bought as the premium shop sells it, whose pack promises a week of equal days.
    server().startDailyChain("daily_premium");
    const Value week = G::cnt->getData(T::DAILY_REWARD_CHAINS, "daily_premium")["rewards"];
    ASSERT_EQ(week.size(), 7U);
    double total = 0;
    for (const Value step : week.items())
        total += step[1].toNumber();
    const double promised = total / 7;
    for (int day = 1; day <= 7; ++day) {
        comeBack(1);
        settle();
        EXPECT_TRUE(premiumShopAsked()) << day;
        ASSERT_TRUE(premium()) << day;
        EXPECT_EQ(premium()->currentStep(), day);
        const double gems = stock("premium");
        claim(kPremiumPath);
        EXPECT_EQ(stock("premium"), gems + promised) << day;
    }
    EXPECT_FALSE(premium());
    comeBack(1);
    EXPECT_FALSE(premium());
    EXPECT_FALSE(G::alertsMgr->obtain(kPremiumPath));
}

TEST_F(DailyChainJourney, TheShopPaysTheBoughtDayByItsButtonByLeavingTheOffersOrByClosing) {
    constexpr std::string_view kShop = ui::PopupEnum::PREMIUM_SHOP_POPUP;
    start();
    playUntil([] { return static_cast<bool>(calendar()); });
    server().startDailyChain("daily_premium");
    // The calendar's own steps are claimed beside these.
    const auto premiumClaims = [this] {
        return std::ranges::count_if(server().heard("alert_triggered"),
                                     [](const Value& claim) { return claim["path"][0] == "premium_shop"; });
    };
    // Each day the shop opens itself on the offers, with the day's gems to collect.
    const auto nextDay = [&] {
        comeBack(1);
        awaitPopup(kShop);
        ASSERT_TRUE(screen::shows("Collect"));
    };

    // What the pack promises for each day.
    constexpr double kDay = 6;
    nextDay();
    double gems = stock("premium");
    tap(screen::text("Collect"));
    wait(2s);
    EXPECT_EQ(currentPopup(), "");
    EXPECT_EQ(stock("premium"), gems + kDay);
    EXPECT_EQ(premiumClaims(), 1);
    EXPECT_EQ(json::encode(server().last("alert_triggered")["path"]),
              R"(["premium_shop","special_offer","daily_premium"])");
    // The calendar's own day opened the profile book beside the shop: the player puts it away.
    if (openBook()) {
        tap(dim());
        settle();
    }
    // Collected, the pack waits for tomorrow, and closing the shop pays nothing more.
    tap(screen::control("premium"));
    awaitPopup(kShop);
    tap(screen::control("special_offer_packs"));
    wait(1s);
    EXPECT_TRUE(screen::shows("Come back tomorrow"));
    tap(screen::control("close"));
    wait(2s);
    EXPECT_EQ(stock("premium"), gems + kDay);
    EXPECT_EQ(premiumClaims(), 1);

    nextDay();
    gems = stock("premium");
    tap(screen::control("premium_packs"));
    wait(2s);
    EXPECT_EQ(currentPopup(), kShop);
    EXPECT_EQ(stock("premium"), gems + kDay);
    EXPECT_EQ(premiumClaims(), 2);
    tap(screen::control("close"));
    wait(1s);

    nextDay();
    gems = stock("premium");
    tap(screen::control("close"));
    wait(2s);
    EXPECT_EQ(stock("premium"), gems + kDay);
    EXPECT_EQ(premium()->currentStep(), 3);
    EXPECT_EQ(premiumClaims(), 3);
}

TEST_F(DailyChainJourney, ABoughtWeekPaysItsFirstDayAtOnceForAPlayerBehindUtc) {
    // Two in the morning in UTC, and still the evening before for a player five hours behind.
    clock.wallTimeAtStart = 1'699'920'000'000 + 2 * 3'600'000;
    clock.offsetMinutes = 5 * 60;
    start();
    playUntil([] { return static_cast<bool>(calendar()); });
    server().startDailyChain("daily_premium");
    comeBack(0);
    settle();
    EXPECT_TRUE(premiumShopAsked());
    ASSERT_TRUE(premium());
    EXPECT_EQ(premium()->currentStep(), 1);
    EXPECT_TRUE(G::alertsMgr->isValid(kPremiumPath));
}

} // namespace
} // namespace zanderly
