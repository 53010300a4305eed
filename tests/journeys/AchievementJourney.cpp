/*
 * Plays achievements through real jobs, restarts and a damaged save, and compares the manager's
 * steps and states with the alerts that hold uncollected rewards and with the messages the server
 * heard. Each start or restart is followed by a wait for the manager to be initialised, and only
 * then are achievements looked up. Step counts are the main evidence: they show that an event
 * counts once, towards the level running at that moment.
 */
#include "base/Json.h"
#include "economy/alerts/AlertsManager.h"
#include "journeys/PanelJourney.h"
#include "quests/achievements/Achievement.h"
#include "quests/achievements/AchievementManager.h"
#include "script/initializers/Initializer.h"
#include "script/properties/Properties.h"
#include "support/Journey.h"
#include "ui/ingame_hud/buttons/InitializerButton.h"
#include "world/objects/WorldObject.h"

namespace zanderly::quests {
namespace {

using testing::HasSubstr;

class AchievementJourney : public Journey {
protected:
    void startWithAchievements(const std::string& village = "starter") {
        start(village);
        playUntil([] { return quests::AchievementManager::current()->isInited(); });
    }

    /// Sends Jeff fishing from his hut's panel, and waits until he is back.
    void goFishing() {
        // The hut's own `go_fishing` property serves as the count of finished jobs. The object is
        // looked up at each call, and comparing with the earlier count lets the helper be used
        // repeatedly.
        const auto fished = [] { return object("jeffs_hut")->properties->getValue("go_fishing").toNumber(); };
        const double before = fished();
        const Point hut = lookAt(object("jeffs_hut"));
        // The panel stays open after a job, and a tap would close it.
        if (!screen::shows("Jeff's hut"))
            tap(hut);
        settle();
        // The button is known by its initializer's id, and buttons without an initializer are
        // passed over. If none matches, nothing is dragged and the count awaited below does not
        // rise.
        for (const auto& button : screen::all<ui::InitializerButton>()) {
            if (button->getInitializer() && button->getInitializer()->getId() == "go_fishing") {
                drag(button, hut);
                break;
            }
        }
        // The job lasts a minute, and Jeff walks there first.
        wait(60s);
        playUntil([&] { return fished() > before; });
        settle();
    }

    static Ref<Achievement> achievement(std::string_view id) {
        return quests::AchievementManager::current()->getAchievement(id);
    }

    // Zero stands for a missing node, so a reward already collected and one not yet earned look
    // the same here.
    static int alertCount(std::string_view group, std::string_view id) {
        const auto node = G::alertsMgr->obtain({"profile", "achievements", group, id});
        return node ? node->getCount() : 0;
    }
};

TEST_F(AchievementJourney, LevelsFollowOneAnotherAndEachDoneOneWaitsInTheProfile) {
    startWithAchievements();
    EXPECT_EQ(json::encode(server().last("new")["ids"]),
              R"(["neighbours_1","neighbours_2","angler_1","baker_1","farmer_1","gardener_1","miller_1","carrots_1",)"
              R"("carpenter_1"])")
        << "the first level of the neighbours is met by Jeff at once, which starts the second";
    EXPECT_EQ(alertCount("neighbours", "neighbours_1"), 1);
    EXPECT_TRUE(achievement("neighbours_2")->isRunning());

    // Three jobs complete angler_1, and its end starts two achievements at once, angler_2 and
    // angler_2_wood.
    for (int fish = 0; fish < 3; ++fish)
        goFishing();
    EXPECT_TRUE(achievement("angler_1")->isComplete());
    EXPECT_EQ(alertCount("angler", "angler_1"), 1);
    EXPECT_TRUE(achievement("angler_2")->isRunning());
    EXPECT_TRUE(achievement("angler_2_wood")->isRunning());
    EXPECT_EQ(server().heard("new").size(), 1u) << "a level reached in play is not news to the server";

    // The fourth job is the first for angler_2: the three before it were spent on angler_1 and do
    // not carry over.
    goFishing();
    EXPECT_EQ(achievement("angler_2")->getStepsCurrent(), 1u);
    restart();
    playUntil([] { return quests::AchievementManager::current()->isInited(); });
    EXPECT_EQ(server().heard("new").size(), 1u) << "nothing started afresh";
    EXPECT_TRUE(achievement("angler_1")->isComplete());
    EXPECT_EQ(achievement("angler_2")->getStepsCurrent(), 1u);
    EXPECT_EQ(achievement("neighbours_2")->getStepsCurrent(), 1u) << "Jeff is counted once, not again on top";
    EXPECT_EQ(alertCount("angler", "angler_1"), 1);

    const double gold = stock("gold");
    // Removing the alert is the collecting itself, so the 30 gold arrives without the book being
    // opened.
    G::alertsMgr->unregister({"profile", "achievements", "angler", "angler_1"});
    EXPECT_EQ(stock("gold"), gold + 30) << "collecting it pays its rewards";
}

using SowingJourney = sample::PanelTouches<AchievementJourney>;

TEST_F(SowingJourney, OneSowingCountsOnceFromItsDropToItsHarvest) {
    startWithAchievements("grown");
    // The "grown" village may already have farmer_1 behind it, so the level that is running is
    // used and its steps are compared with `sown`, not with a fixed number.
    const Ref<Achievement> farmer =
        achievement("farmer_1")->isRunning() ? achievement("farmer_1") : achievement("farmer_2");
    ASSERT_TRUE(farmer->isRunning());
    const std::uint32_t sown = farmer->getStepsCurrent();
    const double wheat = stock("wheat");

    touch("field");
    dragIn("sow_wheat");
    EXPECT_EQ(farmer->getStepsCurrent(), sown + 1) << "counted at the drop";
    wait(10s);
    tap(object("field"));
    settle();
    // An ASSERT, since the last check proves nothing about the harvest unless the wheat really
    // came in.
    ASSERT_EQ(stock("wheat"), wheat + 2) << "harvested";
    EXPECT_EQ(farmer->getStepsCurrent(), sown + 1) << "and not again as it grows or at the harvest";
}

TEST_F(AchievementJourney, AFaultyAnswerIsAContentErrorAndTheVillagePlaysOn) {
    startWithAchievements();
    quit();
    const Value village = server().village();
    // Two faults in one answer: a text where the list of completed ids belongs, and an active
    // achievement that does not exist. Exactly two problems must be reported, and angler_1 must
    // not pass for completed.
    village.set("achievements", json::decode(R"({"completed": "angler_1", "active": {"ghost": {"x": 1}}})"));
    server().saveVillage(json::encode(village));
    start();
    playUntil([] { return quests::AchievementManager::current()->isInited(); });
    EXPECT_THAT(takeProblems(), testing::ElementsAre(HasSubstr("set_achievements"), HasSubstr("set_achievements")));
    EXPECT_TRUE(achievement("angler_1")->isRunning());
    goFishing();
    EXPECT_EQ(achievement("angler_1")->getStepsCurrent(), 1u);
}

} // namespace
} // namespace zanderly::quests
