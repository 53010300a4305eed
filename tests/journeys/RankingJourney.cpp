/*
 * Follows the weekly animal ranking in the book through a week that pays a prize, one that pays
 * none, a countdown that runs out while the book is open, and answers that are stale. The tests
 * move the game's time on by waiting or restarting, open the book by its animal tab, and compare
 * the screen with the messages that the local server heard. An alert at shelters, rankings,
 * rewards carries the result of a week that has ended. While it is valid the book shows that
 * result, and once it is acknowledged the countdown of the running week is back.
 */
#include "base/Json.h"
#include "economy/Statistics.h"
#include "economy/alerts/AlertsManager.h"
#include "economy/drops/DropManager.h"
#include "journeys/BookJourney.h"
#include "sandbox/server/LocalServer.h"
#include "script/initializers/Initializer.h"
#include "shell/TimeManager.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/ingame_hud/buttons/InitializerButton.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/ranking/RankingView.h"

#include <cmath>

namespace zanderly {
namespace {

using namespace std::chrono_literals;

// In seconds of game time, so an hour's absence always leads into the next week.
constexpr double kWeek = 3600;
/// The weeks take turns: the wild dogs', the ground animals', the reptiles'.
constexpr int kWeeks = 3;

class RankingJourney : public Reading<Journey> {
protected:
    /// Comes back to the game as the wild dogs' week begins.
    void awaitTheWildDogsWeek() {
        const double now = G::timeMgr->getCurrentTime();
        const auto week = static_cast<int>(std::floor(now / kWeek));
        // In week 7, 7 % 3 is 1 and the wild dogs' week is 2 ahead, week 9. In week 9 the outer
        // remainder turns 3 into 0, and the game stays where it is, however much of the week has
        // passed.
        const int ahead = (kWeeks - week % kWeeks) % kWeeks;
        // The extra 5 seconds land the player safely inside the new week. At 25800 seconds, which
        // is in week 7, the absence is 9 * 3600 - 25800 + 5 = 6605 seconds.
        if (ahead > 0)
            restart(std::chrono::milliseconds(static_cast<std::int64_t>(((week + ahead) * kWeek - now + 5) * 1000)));
        // A new day may have begun meanwhile: its calendar reward opens the profile book, which the player puts away.
        settle();
        if (openBook()) {
            tap(dim());
            settle();
        }
    }

    // Taps the dog, puts away the discovery popup that comes first, and drags the panel's rescue
    // button to the middle of the stage. The button is found by its initializer's id, so its place
    // in the panel does not matter.
    void rescueTheDog() {
        tap(object("wild_dog"));
        awaitPopup("discoverAnimalPopup");
        tapBesidePopup();
        wait(1s);
        for (const Ref<ui::InitializerButton>& button : screen::all<ui::InitializerButton>()) {
            // The return also keeps a successful drag from running on into the failure below.
            if (button->getInitializer()->getId() == "rescue_wild_dog")
                return drag(button, {platform::stage().width() / 2.0, platform::stage().height() / 2.0});
        }
        FAIL() << "The dog's panel offers no rescue";
    }

    // Null while no ranking list is on the screen, so a test asserts it before asking for rows.
    static Ref<ui::RankingDefaultView> list() {
        const auto views = screen::all<ui::RankingDefaultView>();
        return views.empty() ? nullptr : views.front();
    }
};

TEST_F(RankingJourney, AWeekThatEndsPaysThePlayersPlaceOnce) {
    start();
    awaitTheWildDogsWeek();
    rescueTheDog();
    wait(3s);
    ui::IngameHud::destroyCurrent();
    playUntil([] { return G::dropMgr->numFlying() == 0; });
    wait(1s);
    ASSERT_EQ(stock("saved_wild_dog"), 0) << "a rescue, not a release";
    ASSERT_EQ(G::statistics->getValue("animals_saved", "wild_dog"), 1);

    tapTab("animal");
    wait(1s);
    EXPECT_EQ(server().last("ranking/get_info")["ranking_type"], "current");
    EXPECT_TRUE(deepEquals(server().last("alert_triggered")["path"],
                           Value::list({"shelters", "wild_canids_shelter", "animals", "wild_dog"})))
        << "the book opens on the dog's page first";
    // The book has opened on the dog's page, so the ranking has to be turned to by its bookmark.
    tap(bookmark(0));
    awaitTurn();
    ASSERT_TRUE(list());
    EXPECT_TRUE(list()->hasPlayerRow()) << "the dog counts for the week";
    EXPECT_TRUE(screen::shows("Ends in"));
    tap(dim());
    settle();

    restart(1h);
    tapTab("animal");
    wait(1s);
    ASSERT_TRUE(G::alertsMgr->isValid({"shelters", "rankings", "rewards"}));
    EXPECT_TRUE(screen::shows("is over"));
    // Read before the prize is collected, so that the difference below is the prize alone.
    const double gold = stock("gold");
    tap(screen::control("collect"));
    settle();
    playUntil([] { return G::dropMgr->numFlying() == 0; });
    EXPECT_FALSE(openBook()) << "collecting closes the book";
    EXPECT_EQ(stock("gold"), gold + 100) << "the band of places 11 to 50";
    EXPECT_FALSE(G::alertsMgr->isValid({"shelters", "rankings", "rewards"}));
    EXPECT_TRUE(deepEquals(server().last("alert_triggered")["path"], Value::list({"shelters", "rankings", "rewards"})));

    tapTab("animal");
    wait(1s);
    EXPECT_TRUE(screen::shows("Ends in")) << "the next week runs";
    EXPECT_FALSE(screen::has("collect"));
    // If the payment had been noted only in the running game, the alert would be valid again after
    // a restart.
    restart();
    EXPECT_FALSE(G::alertsMgr->isValid({"shelters", "rankings", "rewards"})) << "paid once";
}

TEST_F(RankingJourney, AnOpenBookAsksForTheNextWeekWhenTheCountdownRunsOut) {
    start("grown");
    // However soon after its opening the book's week ends.
    for (const std::chrono::seconds opened : {std::chrono::seconds(30min), 30s}) {
        SCOPED_TRACE(opened.count());
        const double now = G::timeMgr->getCurrentTime();
        // At 10000 seconds the week ends at 10800, 800 seconds away. That is too soon for a book
        // open for 1800 seconds, so the next week's end is taken, 4400 away. Exactly on a boundary
        // the difference is 0, which also moves on to the next end.
        double untilTheEnd = std::ceil(now / kWeek) * kWeek - now;
        if (untilTheEnd < static_cast<double>(opened.count()))
            untilTheEnd += kWeek;
        // The book opens 2 seconds late for the chosen span, so that with the 1 second below the
        // wait ends about 3 seconds after the week does, when the new countdown already reads 59
        // minutes.
        wait(std::chrono::milliseconds(static_cast<std::int64_t>(untilTheEnd * 1000)) + 2s - opened);
        tapTab("animal");
        wait(1s);
        // Counted after the opening has made its own request, so that the one more below belongs
        // to the countdown.
        const int asked = static_cast<int>(server().heard("ranking/get_info").size());
        wait(opened);
        EXPECT_EQ(static_cast<int>(server().heard("ranking/get_info").size()), asked + 1);
        EXPECT_TRUE(screen::shows("Ends in 59m"));
        wait(3min);
        EXPECT_EQ(static_cast<int>(server().heard("ranking/get_info").size()), asked + 1) << "no storm of requests";
        tap(dim());
        settle();
    }
}

TEST_F(RankingJourney, APlaceWithoutPrizeIsAcknowledgedAsItShows) {
    start("grown");
    // What the server sends when a week in which the player came last has ended.
    server().push("alerts_update", json::decode(R"({"virtual": true, "children": {"shelters": {"virtual": true,
        "children": {"rankings": {"virtual": true, "children": {"rewards": {"virtual": false,
            "params": {"ranking_type": "week_reptiles", "ranking_place": 60}, "rewards": [], "children": {}}}}}}}})"));
    // The pushed alert takes effect as the game runs on. A book opened earlier could still show
    // the running week.
    playUntil([] { return G::alertsMgr->isValid({"shelters", "rankings", "rewards"}); });
    tapTab("animal");
    wait(1s);
    EXPECT_TRUE(screen::shows("No prize this time"));
    EXPECT_TRUE(screen::shows("60"));
    EXPECT_FALSE(screen::has("collect"));
    // With no prize there is nothing to collect, so showing the place has to be enough to
    // acknowledge it.
    EXPECT_FALSE(G::alertsMgr->isValid({"shelters", "rankings", "rewards"})) << "seen is acknowledged";
    EXPECT_TRUE(deepEquals(server().last("alert_triggered")["path"], Value::list({"shelters", "rankings", "rewards"})));
    tap(dim());
    settle();
    tapTab("animal");
    wait(1s);
    EXPECT_TRUE(screen::shows("Ends in"));
}

TEST_F(RankingJourney, AnAnswerWithAPastEndIsAskedAboutAgainAtMostOnceAMinute) {
    start("grown");
    tapTab("animal");
    wait(1s);
    // A server that has lost track of its weeks answers every question with an end that lies behind, a ranking that
    // is unknown and points that are no number.
    const Value stale = json::decode(R"([["ranking_type", "current"], ["ranking_id", "no_such_week"],
        ["event_end", 1], ["ranking", [{"player_id": "x", "ranking_points": "many"}]]])");
    const auto asked = [this] { return server().heard("ranking/get_info").size(); };
    // Starting from 0 leaves the opening's request unanswered, so the first round of the loop
    // pushes the stale answer at once.
    std::size_t answered = 0;
    const std::size_t first = asked();
    // Each new request gets the same stale answer within a second. Requests a minute apart fit
    // into the 150 seconds at most three times, as at 0, 60 and 120.
    for (int second = 0; second < 150; ++second) {
        if (asked() != answered) {
            answered = asked();
            server().push("animal_ranking_info", stale);
        }
        wait(1s);
    }
    // An end in the past reads as zero, not as a negative time.
    EXPECT_TRUE(screen::shows("Ends in 0m 0s"));
    EXPECT_FALSE(screen::shows("NaN")) << "points that are no number read as none";
    EXPECT_GE(asked(), first + 1) << "it does ask again";
    EXPECT_LE(asked(), first + 3) << "two and a half minutes bring at most three requests";
}

} // namespace
} // namespace zanderly
