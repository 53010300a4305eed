/*
 * Plays the achievements pages of the profile book against the local server, checking what a
 * spread shows, what a tap on "Collect" pays and what the server hears of it. The helpers live in
 * a template over the journey base, so that the plain tests and the screenshot tests share them. A
 * test may edit the saved village between two runs of the game; openProfile then starts the next
 * run and opens the book. Slots are looked up again by group after a page turn, since collecting
 * can change both the spread and the achievement that a slot presents.
 */
#include "base/Json.h"
#include "economy/alerts/AlertsManager.h"
#include "journeys/BookJourney.h"
#include "quests/achievements/Achievement.h"
#include "quests/achievements/AchievementManager.h"
#include "sandbox/server/LocalServer.h"
#include "ui/books/Book.h"
#include "ui/books/achievements/AchievementGroupSlot.h"
#include "ui/books/achievements/AchievementsPageContent.h"
#include "ui/social/WrapperViews.h"

namespace zanderly {
namespace {

template <class Base>
class AchievementPages : public Reading<Base> {
protected:
    /// Opens the profile book by its tab once the achievements have come.
    void openProfile(const std::string& village = "starter") {
        this->start(village);
        this->playUntil([] { return quests::AchievementManager::current()->isInited(); });
        this->tapTab("user_profile");
        this->awaitTurn();
    }

    /// Has the gardener's first level done and its reward waiting, as the server keeps it, and starts again. With
    /// `wholeGroup` the second level is done and collected too.
    void finishGardenerAtLoad(bool wholeGroup = false) {
        // The edit falls between two runs: the game is quit here, and the caller's openProfile
        // starts it again on the village saved below.
        this->quit();
        const Value village = this->server().village();
        // Value works as a handle: what is changed through `achievements` shows in `village`,
        // which is what gets encoded at the end.
        const Value achievements = village["achievements"];
        // Without a list in the save a new one is made, which is not yet part of the village;
        // hence the `set` below.
        Value completed = achievements["completed"].isList() ? achievements["completed"] : Value::list();
        completed.push("gardener_1");
        if (wholeGroup)
            completed.push("gardener_2");
        achievements.set("completed", completed);
        achievements["active"].erase("gardener_1");
        // A waiting reward is an alert node under profile, achievements, group and achievement.
        // With `wholeGroup` gardener_2 gets no such node, and being completed without one is what
        // makes it collected.
        const Value node = json::decode(R"({"virtual": true, "children": {"gardener_1": {"virtual": false,
            "params": {}, "rewards": [["gold", 40]], "children": {}}}})");
        village["alerts"]["children"]["profile"]["children"]["achievements"]["children"].set("gardener", node);
        this->server().saveVillage(json::encode(village));
    }

    /// The group's slot on the open spread, if it shows there.
    static Ref<ui::AchievementGroupSlot> slot(std::string_view group) {
        // Null has two meanings: the group is not on an opened page, or its slot there presents no
        // achievement, as with a finished group.
        for (const auto& page : screen::all<ui::AchievementsPageContent>())
            for (const Ref<ui::AchievementGroupSlot>& each : page->slots())
                if (page->isOpened() && each->present() && each->present()->getGroupId() == group)
                    return each;
        return nullptr;
    }

    static std::string present(std::string_view group) {
        const Ref<ui::AchievementGroupSlot> shown = slot(group);
        return shown && shown->present() ? shown->present()->getId() : std::string();
    }

    /// The achievements whose rewards the server heard collected, in order.
    std::vector<std::string> collected() {
        // The path runs profile, achievements, group, achievement, so index 1 picks out the
        // achievements' alerts and index 3 gives the id, such as "neighbours_1".
        std::vector<std::string> ids;
        for (const Value& heard : this->server().heard("alert_triggered"))
            if (heard["path"][1] == "achievements")
                ids.push_back(heard["path"][3].toText());
        return ids;
    }
};

using AchievementBookJourney = AchievementPages<Journey>;

TEST_F(AchievementBookJourney, ACollectedRewardMovesTheGroupOnAndTurnsToTheNextThatWaits) {
    // Jeff meets the first level of the neighbours at once.
    start();
    playUntil([] { return quests::AchievementManager::current()->isInited(); });
    finishGardenerAtLoad();
    openProfile();
    ASSERT_TRUE(openBook());
    ASSERT_TRUE(slot("neighbours")) << "the book opens on the first spread with a reward to collect";
    EXPECT_EQ(present("neighbours"), "neighbours_1");
    EXPECT_TRUE(slot("neighbours")->showsReward());
    EXPECT_EQ(present("angler"), "angler_1");
    EXPECT_FALSE(slot("angler")->showsReward()) << "in progress";
    EXPECT_TRUE(screen::shows("0/3"));
    EXPECT_TRUE(screen::shows("Achievements")) << "the left page's heading";
    // Eight groups, two to a page: four pages, two whole spreads, none of them empty.
    const Ref<ui::Page> left = openBook()->leftPage();
    ASSERT_TRUE(left->chapter());
    // Pages are counted whether opened or not, and one without groups would add a 0 to the list.
    std::vector<std::size_t> groups;
    for (const Ref<ui::Page>& page : left->chapter()->getPages())
        if (const auto content = page->getContent().as<ui::AchievementsPageContent>())
            groups.push_back(content->groupIds().size());
    EXPECT_EQ(groups, (std::vector<std::size_t>{2, 2, 2, 2}));

    const double gold = stock("gold");
    tap(screen::text("Collect"));
    awaitTurn();
    EXPECT_EQ(collected(), std::vector<std::string>{"neighbours_1"});
    EXPECT_EQ(stock("gold"), gold + 50);
    EXPECT_FALSE(slot("neighbours")) << "the book turned to the gardener's spread";
    ASSERT_TRUE(slot("gardener"));
    EXPECT_EQ(present("gardener"), "gardener_1");

    tap(screen::text("Collect"));
    awaitTurn();
    EXPECT_EQ(collected(), (std::vector<std::string>{"neighbours_1", "gardener_1"}));
    ASSERT_TRUE(slot("gardener")) << "nothing else waits: the book stays";
    EXPECT_EQ(present("gardener"), "gardener_2");
    EXPECT_FALSE(slot("gardener")->showsReward());
}

// Here the alert goes without the button: the open page still offers "Collect", but there is no
// longer a reward behind it.
TEST_F(AchievementBookJourney, ATapAfterTheRewardWentCollectsNothing) {
    openProfile();
    ASSERT_TRUE(slot("neighbours"));
    // Collected meanwhile elsewhere, as another device would.
    G::alertsMgr->unregister({"profile", "achievements", "neighbours", "neighbours_1"});
    settle();
    // Read only after the alert is gone, because unregistering it pays the reward by itself; from
    // here on the tap must add nothing.
    const double gold = stock("gold");
    tap(screen::text("Collect"));
    awaitTurn();
    EXPECT_EQ(stock("gold"), gold);
    EXPECT_TRUE(collected().empty());
}

/// Where the games service's caption and button stand, from the left.
std::vector<double> serviceRow() {
    // Anything but exactly one view gives an empty list, so the caller's check for two entries
    // also shows that the view was found.
    const std::vector<Ref<ui::AchievementsView>> views = screen::all<ui::AchievementsView>();
    std::vector<double> lefts;
    if (views.size() == 1)
        for (const Ref<gui::GUIContainer>& child : views.front()->children())
            lefts.push_back(child->x());
    return lefts;
}

TEST_F(AchievementBookJourney, TheGamesServicesCaptionSitsBesideItsButtonFromTheFirstOpening) {
    openProfile();
    const std::vector<double> first = serviceRow();
    // Needed before the comparison below, as two empty lists would be equal too.
    ASSERT_EQ(first.size(), 2U);
    ui::Book::closeCurrent();
    settle();
    tapTab("user_profile");
    awaitTurn();
    EXPECT_EQ(serviceRow(), first);
}

using AchievementBookScreens = AchievementPages<ScreenJourney>;
INSTANTIATE_SCREENS(AchievementBookScreens);

TEST_P(AchievementBookScreens, GroupsInProgressReadyAndFinished) {
    start();
    playUntil([] { return quests::AchievementManager::current()->isInited(); });
    finishGardenerAtLoad(true);
    openProfile();
    screenshot("achievements-ready");
    tap(screen::text("Collect"));
    awaitTurn();
    tap(screen::text("Collect"));
    awaitTurn();
    // A null slot could also mean that the book turned away, so a text of the spread is checked
    // along with it.
    EXPECT_FALSE(slot("gardener")) << "a finished group has no present achievement";
    EXPECT_TRUE(screen::shows("Green fingers"));
    screenshot("achievements-finished");
}

} // namespace
} // namespace zanderly
