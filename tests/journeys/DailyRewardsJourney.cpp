/*
 * Plays the daily reward calendar of the profile book through taps and restarts, and checks it
 * from three sides: the look of the cards, the player's stock, and what the server heard. A
 * fixture template holds the shared steps, so that the plain journeys and the screenshot suite use
 * the same ones. A test starts a village, waits until the chain exists and then moves on by whole
 * days through restarts. The chain, the page and the cards are looked up again at each use, so no
 * helper holds one across a restart or a reload.
 */
#include "economy/alerts/AlertsManager.h"
#include "economy/daily/DailyRewardChain.h"
#include "economy/daily/DailyRewardChainsManager.h"
#include "gui/images/GUIImage.h"
#include "journeys/BookJourney.h"
#include "link/session/ClientToServer.h"
#include "sandbox/server/LocalServer.h"
#include "shell/EventBus.h"
#include "shell/events/ScreenEvents.h"
#include "ui/books/Page.h"
#include "ui/books/daily/DailyRewardSlot.h"
#include "ui/books/daily/DailyRewardStyles.h"
#include "ui/books/daily/DailyRewardsPages.h"
#include "ui/popups/PopupEnum.h"
#include "ui/widgets/tips/HeroTip.h"
#include "vexlin/scene/Node.h"

namespace zanderly {
namespace {

using economy::DailyRewardChain;
using Look = ui::DailyRewardStyleNormal::State;

constexpr std::string_view kProfile = "user_profile";

// Names inherited from a base that is a template parameter are found only through `this->`, hence
// the prefix throughout the helpers. The tests use a concrete alias and can call the same names
// bare.
template <class Base>
class Calendar : public Reading<Base> {
protected:
    // The tests take an empty result to mean that the chain is not there yet, and wait for it
    // after a start before they look at anything else.
    static Ref<DailyRewardChain> chain() {
        return G::dailyRewardChainsMgr->getChain(DailyRewardChain::TYPE_DAILY_REWARDS);
    }

    /// Starts again that many days later; a day that waits opens the profile book on its own.
    void comeBack(int days) {
        // One day is a full 24 hours, so comeBack(4) moves on by 96. The turn is awaited last
        // because the book may open and turn to the calendar by itself once the chain is there.
        this->restart(std::chrono::hours(24 * days));
        this->playUntil([] { return static_cast<bool>(chain()); });
        this->settle();
        this->awaitTurn();
    }

    // Only an opened page counts. The result is null when the calendar is not showing, which the
    // tests use as their check that the book opened there.
    static Ref<ui::DailyRewardsPageContent> calendarPage() {
        for (const auto& page : screen::all<ui::DailyRewardsPageContent>())
            if (page->isOpened())
                return page;
        return nullptr;
    }

    // Days count from 1 and slots from 0: day 1 is slot 0 and day 30 is slot 29. It throws instead
    // of returning null, so callers may dereference the result at once.
    static Ref<ui::DailyRewardSlot> card(int day) {
        const Ref<ui::DailyRewardsPageContent> page = calendarPage();
        if (!page)
            throw std::runtime_error("The calendar is not open");
        return page->slots().at(day - 1);
    }

    // A cast to a reference throws std::bad_cast on a mismatch. The tests ask for the look of days
    // 5 and 30 too, so the milestone and final styles have to derive from the normal one.
    static Look look(int day) { return dynamic_cast<const ui::DailyRewardStyleNormal&>(card(day)->style()).state(); }

    void tapCard(int day) {
        this->tap(screen::pointOn(*card(day)));
        this->settle();
    }

    /// The days whose rewards the server heard collected, in order.
    std::vector<std::string> collectedDays() {
        // The alert's path holds the day as its third part: profile, daily_rewards, 1 gives "1".
        // Repeats are kept, so a day collected twice makes the list longer, and days collected
        // before a restart still count.
        std::vector<std::string> days;
        for (const Value& heard : this->server().heard("alert_triggered"))
            if (heard["path"][1] == "daily_rewards")
                days.push_back(heard["path"][2].toText());
        return days;
    }

    /// Turns to the first chapter of the open book that is not the calendar's.
    void turnAway() {
        // A chapter is known as the calendar's by the help content on its first page. It stops
        // after the first other chapter, since the list need not be walked further once the page
        // has turned.
        const Ref<ui::Book> book = this->openBook();
        for (const Ref<ui::Chapter>& chapter : book->getChapters()) {
            if (!chapter->firstPage()->getContent().template as<ui::DailyRewardsHelpPageContent>()) {
                this->tap(this->bookmark(chapter->index));
                this->awaitTurn();
                return;
            }
        }
    }

    /// Opens the profile book on its calendar.
    void openCalendar() {
        // Needed on the first day, when no reward waits and the book does not open on its own.
        this->tapTab(kProfile);
        for (const Ref<ui::Chapter>& chapter : this->openBook()->getChapters()) {
            if (chapter->firstPage()->getContent().template as<ui::DailyRewardsHelpPageContent>()) {
                this->tap(this->bookmark(chapter->index));
                this->awaitTurn();
            }
        }
    }

    /// Comes back the next day to a calendar whose first day is collected, then misses three days more.
    void breakTheChain() {
        this->start("grown");
        this->playUntil([] { return static_cast<bool>(chain()); });
        comeBack(1);
        tapCard(1);
        // The book is closed before time moves on, so that the calendar seen afterwards is one
        // that opened by itself.
        this->tap(this->dim());
        this->settle();
        comeBack(4);
        // Day 1 is collected, then four days pass: the skipped steps are days 2, 3 and 4, which
        // are missed, and day 5, which is today's. That is why the count is 4 while the tip speaks
        // of 3 days missed. A failed ASSERT_EQ returns from this helper only, and the calling test
        // runs on.
        ASSERT_EQ(chain()->skippedSteps(), 4);
    }
};

using DailyRewardsJourney = Calendar<Journey>;

TEST_F(DailyRewardsJourney, ADayThatWaitsOpensTheCalendarAndEachTapCollectsOnce) {
    start("grown");
    playUntil([] { return static_cast<bool>(chain()); });
    EXPECT_FALSE(openBook()) << "nothing waits on the first day";
    comeBack(1);
    ASSERT_TRUE(openBook());
    EXPECT_EQ(openBook()->getId(), kProfile);
    ASSERT_TRUE(calendarPage()) << "the book opens on the calendar";
    EXPECT_EQ(look(1), Look::Active);
    EXPECT_EQ(look(2), Look::Inactive);
    EXPECT_EQ(look(30), Look::Inactive);
    // Another screen of the HUD that closes leaves the day waiting.
    G::eventBus->dispatchEvent(shell::ClosingEvent(shell::ClosingEvent::TYPE_HUD, "shop"));
    // Settling first gives a collection set off by the event time to reach the server before the
    // list is checked.
    settle();
    EXPECT_TRUE(collectedDays().empty());

    const double boosts = stock("boost_minute");
    tapCard(1);
    EXPECT_EQ(collectedDays(), std::vector<std::string>{"1"});
    EXPECT_EQ(stock("boost_minute"), boosts + 1);
    EXPECT_EQ(look(1), Look::Collected);
    tapCard(1);
    EXPECT_EQ(collectedDays().size(), 1U) << "a collected card takes no more taps";
    tap(dim());
    settle();
    EXPECT_EQ(collectedDays().size(), 1U) << "closing finds nothing more to collect";
}

TEST_F(DailyRewardsJourney, AGrownPlayerFindsTheFirstDayWaitingAtTheFirstStartAndIsCreditedOnce) {
    withHistory();
    start("grown");
    playUntil([] { return static_cast<bool>(chain()); });
    settle();
    awaitTurn();
    ASSERT_TRUE(openBook()) << "the grown village was played the day before";
    EXPECT_EQ(openBook()->getId(), kProfile);
    ASSERT_TRUE(calendarPage());
    EXPECT_EQ(look(1), Look::Active);
    EXPECT_EQ(look(2), Look::Inactive);
    const double boosts = stock("boost_minute");
    tapCard(1);
    tap(dim());
    settle();

    // An hour is too short for day 2 to fall due. A reward credited again on loading would show
    // here as boosts + 2, or as a second "1" in the list.
    restart(std::chrono::hours(1));
    playUntil([] { return static_cast<bool>(chain()); });
    settle();
    EXPECT_FALSE(openBook()) << "the second day waits for tomorrow";
    EXPECT_EQ(collectedDays(), std::vector<std::string>{"1"});
    EXPECT_EQ(stock("boost_minute"), boosts + 1);
}

TEST_F(DailyRewardsJourney, MilestonesFormTheBottomRowAndTheLastDayIsTheGrandPrize) {
    start("grown");
    playUntil([] { return static_cast<bool>(chain()); });
    comeBack(1);
    ASSERT_TRUE(calendarPage());
    ASSERT_EQ(calendarPage()->slots().size(), 30U);
    for (int day = 1; day <= 30; ++day) {
        const ui::IDailyRewardStyle& style = card(day)->style();
        // The last day is ruled out before the milestone cast, so the check holds even if the
        // final style derives from the milestone one. Days 5, 10, 15, 20 and 25 remain as
        // milestones.
        const bool final = dynamic_cast<const ui::DailyRewardStyleFinal*>(&style) != nullptr;
        const bool milestone = !final && dynamic_cast<const ui::DailyRewardStyleMilestone*>(&style) != nullptr;
        EXPECT_EQ(final, day == 30) << day;
        EXPECT_EQ(milestone, day % 5 == 0 && day < 30) << day;
        EXPECT_EQ(style.day(), std::to_string(day));
        // Five to a column, and the columns left to right.
        if (day > 1) {
            const Point here = card(day)->position();
            const Point before = card(day - 1)->position();
            // Day 6 starts a column (6 % 5 == 1) and must stand further right than day 5; day 7
            // must share day 6's x exactly and have a greater y. The whole && expression is the
            // else branch of the conditional.
            EXPECT_EQ(day % 5 == 1 ? here.x > before.x : here.x == before.x && here.y > before.y, true) << day;
        }
    }
    EXPECT_LT(card(15)->node().derivedPosition().x, onBook({}).x) << "the first three columns stand on the left page";
    EXPECT_GT(card(16)->node().derivedPosition().x, onBook({}).x);

    tap(screen::control("help"));
    settle();
    EXPECT_TRUE(ui::HeroTip::showsTip());
    EXPECT_TRUE(screen::shows("Come back every day"));
}

TEST_F(DailyRewardsJourney, AReloadOnTheCalendarCollectsNothing) {
    start("grown");
    playUntil([] { return static_cast<bool>(chain()); });
    comeBack(1);
    ASSERT_TRUE(calendarPage());
    ASSERT_EQ(look(1), Look::Active);
    // The reload closes the book at once, before the managers are cleaned.
    G::c2s->reloadOnNextFrame();
    EXPECT_FALSE(openBook());
    EXPECT_TRUE(G::alertsMgr->isValid({"profile", "daily_rewards", "1"})) << "closing for a reload collects nothing";
    awaitLoad();
    settle();
    // A collection at closing followed by the claim at the start would give two entries, so the
    // exact list proves that only one of them happened.
    EXPECT_EQ(collectedDays(), std::vector<std::string>{"1"}) << "the chain claims the day at the next start, once";
}

TEST_F(DailyRewardsJourney, ABrokenChainIsRestoredForItsPriceAndLeavingCollectsTheRest) {
    breakTheChain();
    ASSERT_TRUE(calendarPage()) << "a broken chain opens the calendar";
    EXPECT_EQ(look(1), Look::Collected);
    for (const int day : {2, 3, 4})
        EXPECT_EQ(look(day), Look::Missing) << day;
    EXPECT_EQ(look(5), Look::Active) << "today's card looks like a day to collect";
    EXPECT_EQ(look(6), Look::Inactive);

    // While the chain is broken, a tap on today's card opens the tip with its choices instead of
    // collecting.
    tapCard(5);
    EXPECT_TRUE(ui::HeroTip::showsTip());
    EXPECT_TRUE(screen::shows("Days missed: 3"));
    const double gems = stock("premium");
    tap(screen::text("Catch up"));
    settle();
    EXPECT_EQ(stock("premium"), gems - 6);
    EXPECT_EQ(server().heard("daily_rewards_restore").size(), 1U);
    for (const int day : {2, 3, 4, 5})
        EXPECT_EQ(look(day), Look::Active) << day;

    tapCard(3);
    EXPECT_EQ(collectedDays(), (std::vector<std::string>{"1", "3"}));
    turnAway();
    // The list keeps the order in which the server heard the days, so day 3, tapped first, stays
    // ahead of 2, 4 and 5.
    EXPECT_EQ(collectedDays(), (std::vector<std::string>{"1", "3", "2", "4", "5"}))
        << "each remaining day once, in day order";
    tap(dim());
    settle();
    EXPECT_EQ(collectedDays().size(), 5U);
}

TEST_F(DailyRewardsJourney, AnUnpaidRestoreChangesNothingAndAResetStartsOver) {
    breakTheChain();
    // Raises the price beyond what the village holds, so that catching up leads to the missing
    // requirements popup and no request goes out.
    putRow("daily_reward_chains", R"({"id": "daily_calendar", "step_restore_cost": [["wood", 1000]]})");
    tapCard(2);
    tap(screen::text("Catch up"));
    settle();
    EXPECT_EQ(currentPopup(), ui::PopupEnum::MISSING_REQUIREMENTS_POPUP);
    EXPECT_TRUE(server().heard("daily_rewards_restore").empty());
    EXPECT_EQ(chain()->skippedSteps(), 4);
    tap(screen::control("close"));
    settle();
    ASSERT_TRUE(calendarPage());
    EXPECT_EQ(look(2), Look::Missing) << "still broken";

    tapCard(4);
    tap(screen::text("Start again"));
    settle();
    EXPECT_EQ(server().heard("daily_rewards_reset").size(), 1U);
    EXPECT_EQ(chain()->skippedSteps(), 0);
    // Day 1 was collected before the chain broke, yet it waits again after the reset, and day 5 is
    // no longer today's card.
    EXPECT_EQ(look(1), Look::Active) << "the chain goes on after the last milestone, none yet";
    EXPECT_EQ(look(2), Look::Inactive);
    EXPECT_EQ(look(5), Look::Inactive);
}

using DailyRewardsScreens = Calendar<ScreenJourney>;
// The TEST_P cases below need this instantiation to have parameters to run with.
INSTANTIATE_SCREENS(DailyRewardsScreens);

TEST_P(DailyRewardsScreens, TodayAndTomorrowAreMarkedFromTheFirstDay) {
    start("grown");
    playUntil([] { return static_cast<bool>(chain()); });
    openCalendar();
    ASSERT_TRUE(calendarPage());
    EXPECT_EQ(card(1)->caption(), "Tomorrow") << "the first day's reward comes the day after";
    EXPECT_EQ(card(2)->caption(), "");
    screenshot("daily-rewards-first-day");
    tap(dim());
    settle();

    comeBack(1);
    ASSERT_TRUE(calendarPage());
    EXPECT_EQ(card(1)->caption(), "Today");
    EXPECT_EQ(card(2)->caption(), "Tomorrow");
    screenshot("daily-rewards-today");
    tapCard(1);
    EXPECT_EQ(card(1)->caption(), "") << "collected";
    EXPECT_EQ(card(2)->caption(), "Tomorrow");
}

TEST_P(DailyRewardsScreens, TheCalendarSpansTheSpread) {
    breakTheChain();
    ASSERT_TRUE(calendarPage());
    expectSprigAfterTitle();
    screenshot("daily-rewards-broken");
    tapCard(3);
    screenshot("daily-rewards-tip");
    tap(screen::text("Catch up"));
    settle();
    tapCard(2);
    frame(20);
    screenshot("daily-rewards-restored");
}

// The bottom row keeps clear of the left page's lifted corner, and the sum's symbols between its cards of the spine.
TEST_P(DailyRewardsScreens, TheBottomRowKeepsClearOfThePageCornerAndTheSpine) {
    start("grown");
    playUntil([] { return static_cast<bool>(chain()); });
    comeBack(1);
    ASSERT_TRUE(calendarPage());
    // Climbs from the element's parent, so a container does not count as within itself.
    const auto isWithin = [](const gui::GUIContainer& element, const vexlin::Node& container) {
        for (Ref<vexlin::Node> up = element.node().parent(); up; up = up->parent())
            if (up.get() == &container)
                return true;
        return false;
    };
    const Ref<ui::PageContent> help = openBook()->leftPage()->getContent();
    const auto picturesWithin = [&isWithin](const vexlin::Node& container) {
        std::vector<Rect> places;
        for (const Ref<gui::GUIImage>& picture : screen::all<gui::GUIImage>())
            if (const std::optional<Rect> place = picture->getBounds(); place && isWithin(*picture, container))
                places.push_back(*place);
        return places;
    };
    const std::vector<Rect> onHelpPage = picturesWithin(help->node());
    // Also keeps the loops below from passing with nothing to compare.
    EXPECT_GE(onHelpPage.size(), 2U) << "the help button and the lifted corner";
    for (const Rect& fifth : picturesWithin(card(5)->node()))
        for (const Rect& place : onHelpPage)
            EXPECT_FALSE(place.intersects(fifth))
                << "a picture of the left page at " << place.x << ", " << place.y << " lies on day 5's at " << fifth.x
                << ", " << fifth.y << " (" << fifth.width << " by " << fifth.height << ")";

    // The spine's rings, 46 units wide, run down the middle of the book.
    const double spine = onBook({}).x;
    // Half of the 46 units, scaled as the book is: at a scale of 0.5 the rings reach 11.5 to each
    // side of the spine.
    const double rings = 23 * openBook()->derivedScaleX();
    const vexlin::Node& calendar = *card(1)->node().parent();
    int symbols = 0;
    for (const Ref<gui::GUIImage>& picture : screen::all<gui::GUIImage>()) {
        const std::optional<Rect> place = picture->getBounds();
        // The symbols hang directly under the cards' parent, while pictures inside a card lie
        // deeper and are passed over.
        if (!place || picture->node().parent().get() != &calendar)
            continue;
        ++symbols;
        const Rect symbol = *place;
        EXPECT_TRUE(symbol.right() < spine - rings || symbol.left() > spine + rings)
            << "a symbol at " << symbol.x << " lies on the rings at " << spine;
    }
    EXPECT_EQ(symbols, 6) << "four plus signs and the two strokes of the equals sign";
    screenshot("daily-rewards-bottom-row");
}

} // namespace
} // namespace zanderly
