/*
 * Plays questlines from a small content table: starting, restoring, completing, rewarding, timing
 * out and the daily one. The fixture fixes the clock, keeps popups queued and records completed
 * questlines. Tests move quests forward by adding wood, which every running wood requirement
 * counts at once, or call restart() to build a new manager over a chosen player state. Locks that
 * depend on quests or properties open later only after villageStands().
 */
#include "quests/questlines/Questline.h"
#include "economy/drops/DropManager.h"
#include "interaction/locks/LockManager.h"
#include "quests/core/Quest.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/DailyQuestlineHandler.h"
#include "quests/requirements/RequirementListener.h"
#include "script/targets/TargetObject.h"
#include "script/uris/Uris.h"
#include "shell/EventBus.h"
#include "shell/PopupEnum.h"
#include "shell/TimeManager.h"
#include "shell/events/ScreenEvents.h"
#include "support/RecordingScreens.h"
#include "support/ScriptTest.h"

namespace zanderly::quests {
namespace {

using namespace std::chrono_literals;

// The clock's start in seconds. Timeouts written out in the JSON below are relative to it:
// 1700000100 is 100 seconds later.
constexpr double kNow = 1'700'000'000;

/// Every quest wants wood, which the test hands out; "chain" ends with a quest that waits for the finish of another.
constexpr std::string_view kTables = R"({
    "questlines": [
        {"id": "woods", "type": "plotlines", "locks": [], "rewards": []},
        {"id": "chain", "type": "plotlines", "locks": [], "rewards": [["gold", 5]]},
        {"id": "later", "type": "plotlines", "locks": [{"type": "questline_done", "param": "woods"}]},
        {"id": "rush", "type": "plotlines", "locks": [{"type": "player_has", "param": ["stone", 5]}],
         "timeout": 60, "consolation": []},
        {"id": "festival", "type": "event_questlines", "locks": []},
        {"id": "garden", "type": "plotlines", "locks": [{"type": "player_has", "param": ["stone", 50]}]},
        {"id": "daily", "type": "daily_questlines", "locks": [{"type": "player_has", "param": ["stone", 30]}],
         "img": "none"},
        {"id": "other_day", "type": "daily_questlines", "locks": [{"type": "player_has", "param": ["stone", 30]}],
         "img": "none"}
    ],
    "quests": [
        {"id": "w_2", "questline": "woods", "locks": [], "requirements": ["wood_1"], "rewards": []},
        {"id": "w_10", "questline": "woods", "locks": [], "requirements": ["wood_3"], "rewards": []},
        {"id": "w_1", "questline": "woods", "locks": [], "requirements": ["wood_5"], "rewards": []},
        {"id": "c_1", "questline": "chain", "locks": [], "requirements": ["wood_1"], "rewards": []},
        {"id": "c_2", "questline": "chain", "locks": [], "requirements": ["after_c_1"], "rewards": []},
        {"id": "l_1", "questline": "later", "locks": [], "requirements": ["wood_5"], "rewards": []},
        {"id": "r_1", "questline": "rush", "locks": [], "requirements": ["wood_5"], "rewards": []},
        {"id": "g_1", "questline": "garden", "locks": [], "requirements": ["three_tulips"], "rewards": []},
        {"id": "d_1", "questline": "daily", "locks": [], "requirements": ["wood_5"], "rewards": []},
        {"id": "d_2", "questline": "daily", "locks": [], "requirements": ["wood_5"], "rewards": []}
    ],
    "requirements": [
        {"id": "wood_1", "type": ["properties", "add", "wood"], "target": ["game"], "amount": 1},
        {"id": "wood_3", "type": ["properties", "add", "wood"], "target": ["game"], "amount": 3},
        {"id": "wood_5", "type": ["properties", "add", "wood"], "target": ["game"], "amount": 5},
        {"id": "three_tulips", "type": ["object", "shop_objects", "tulips"], "target": [], "amount": 3},
        {"id": "after_c_1", "type": ["quests_finished"], "target": ["quests_finished", "c_1"], "amount": 1}
    ],
    "properties": [{"id": "gold"}, {"id": "wood"}, {"id": "stone"}],
    "shop_objects": [{"id": "none"}]
})";

class Questlines : public ScriptTest {
protected:
    void SetUp() override {
        // Of the questlines, woods and chain start right away. The others wait for a lock, except
        // festival, whose type is unknown.
        startScripts(kTables, R"({"gold": 0})");
        G::timeMgr->init(kNow);
        // Popups only queue, so that the test can see which were asked for.
        screens.setPopupsLocked(true);
        // Subscribed after the scripts have started, so it hears what the tests bring about and
        // nothing from the start itself.
        G::questMgr->questlineCompleted.addUnowned([this](const std::string& id) { _completions.push_back(id); });
        // A questline of a type without a kind is reported and left out at each start; the rest plays.
        EXPECT_EQ(takeContentErrors().size(), 1U);
    }

    /// A manager afresh, over a player state with these sections, as after a restart.
    void restart(std::string_view sections) {
        // The old manager is cleaned before the state changes, so that it does not act on the new
        // sections. Sections that are not passed keep their values.
        G::questMgr->clean();
        for (const auto [key, value] : parse(sections).fields())
            G::playerState.set(key, value);
        _completions.clear();
        G::questMgr = make<QuestManager>();
        // This must come before init(), because restoring a questline whose quests are all done
        // completes it during that call.
        G::questMgr->questlineCompleted.addUnowned([this](const std::string& id) { _completions.push_back(id); });
        G::questMgr->init();
    }

    // Answers null for a questline that is locked, refused or already completed, so tests also use
    // it to ask whether one runs.
    static Ref<Questline> questline(std::string_view id) { return G::questMgr->activeQuestline(id); }
    // One call feeds all running quests: addWood(1) finishes both w_2 and c_1 and takes w_10 to 1
    // of 3.
    static void addWood(int amount) { G::property->add("wood", amount); }
    bool queued(std::string_view popup) const { return screens.isPopupQueued(popup); }

    /// The locks hear of quests started and done and of changed properties only once the village stands, which the
    /// game announces with `G::villageInited`; then whatever changed before reaches the locks that wait. Until then a
    /// lock on a quest or a property keeps the answer of its first test.
    static void villageStands() { G::villageInited.dispatch(); }

    /// A completed questline's popup and rewards go to the screens.
    RecordingScreens& screens = recordScreens();
    // Ids in the order of completion, emptied by restart().
    std::vector<std::string> _completions;
};

TEST_F(Questlines, StartInTheirOrderAsTextsAndAreReportedOnce) {
    // Ids sort as texts, character by character, so w_10 comes before w_2.
    EXPECT_EQ(questline("woods")->quests(), (std::vector<std::string>{"w_1", "w_10", "w_2"}));
    EXPECT_THAT(G::questMgr->flushBackendQuestlinesQueue(), IsJson(R"(["woods", "chain"])"));
    EXPECT_THAT(G::questMgr->flushBackendQuestsQueue(), IsJson(R"(["w_1", "w_10", "w_2", "c_1", "c_2"])"));
    // Flushing empties the queue, so nothing is reported twice.
    EXPECT_THAT(G::questMgr->flushBackendQuestsQueue(), IsJson("[]"));
    EXPECT_TRUE(G::questMgr->isQuestActive("w_1"));
    EXPECT_FALSE(G::questMgr->isQuestActive("l_1"));
    EXPECT_FALSE(G::questMgr->isQuestComplete("unknown"));
}

TEST_F(Questlines, RestoredAmountsCountOnAndRestoringQueuesNothing) {
    G::questMgr->flushBackendQuestlinesQueue();
    // A quest's flag says whether its reward was handed out: w_1 is settled, w_2 still owes it.
    // The number under w_10 is what is missing, 2 of 3 wood.
    restart(R"({"active_questlines": [{"id": "woods", "properties": {},
        "completed_quests": {"w_1": true, "w_2": false}, "active_quests": {"w_10": {"wood_3": 2}}}]})");
    // Drops the report about festival, which comes up at each start.
    takeContentErrors();
    EXPECT_EQ(questline("woods")->getQuestIconText(), "2/3");
    EXPECT_TRUE(questline("woods")->isRewardAvailable());
    // Chain has no saved record, so it starts as new and is queued; the restored woods is not.
    EXPECT_THAT(G::questMgr->flushBackendQuestlinesQueue(), IsJson(R"(["chain"])"));
    EXPECT_THAT(G::questMgr->flushBackendQuestsQueue(), IsJson(R"(["c_1", "c_2"])"));
    // What was done and not yet handed out is shown again.
    EXPECT_TRUE(queued(shell::PopupEnum::QUESTLINE_POPUP));

    // The first wood leaves w_10 one short but finishes c_1 and with it chain; the second finishes
    // woods. That gives the order of completions below.
    addWood(1);
    EXPECT_TRUE(G::questMgr->isQuestActive("w_10"));
    addWood(1);
    EXPECT_TRUE(G::questMgr->isQuestComplete("w_10"));
    EXPECT_EQ(_completions, (std::vector<std::string>{"chain", "woods"}));
}

TEST_F(Questlines, AQuestlineRestoredAllDoneCompletesWithItsPopup) {
    restart(R"({"active_questlines": [{"id": "woods", "properties": {},
        "completed_quests": {"w_1": true, "w_2": true, "w_10": false}, "active_quests": {}}]})");
    takeContentErrors();
    EXPECT_EQ(_completions, std::vector<std::string>{"woods"});
    EXPECT_TRUE(G::questMgr->isQuestlineCompleted("woods"));
    EXPECT_TRUE(queued(shell::PopupEnum::QUESTLINE_COMPLETED_POPUP));
    // Starts without villageStands(), because the first test of its lock already finds woods
    // completed.
    EXPECT_TRUE(questline("later"));
}

TEST_F(Questlines, AQuestThatFinishesAnotherCompletesItsQuestlineOnce) {
    // The wood finishes c_1, and c_2 waits for just that, so the last quest ends while the first
    // is still being finished. The checks below make sure that the nested end does not complete
    // chain a second time.
    addWood(1);
    EXPECT_EQ(_completions, std::vector<std::string>{"chain"});
    EXPECT_TRUE(G::questMgr->isQuestlineCompleted("chain"));
    EXPECT_EQ(G::dropMgr->delayedPieces().size(), 1U) << "its rewards wait for its popup once";
    EXPECT_EQ(std::ranges::count(screens.askedPopups, std::string_view(shell::PopupEnum::QUESTLINE_COMPLETED_POPUP),
                                 &RecordingScreens::Popup::name),
              1);
}

TEST_F(Questlines, ABadStateRecordIsReportedAndTheRestPlays) {
    restart(R"({"completed_questlines": ["chain"], "active_questlines": [
        {"id": "chain", "properties": {}, "completed_quests": {}, "active_quests": {}},
        {"id": "gone", "properties": {}, "completed_quests": {}, "active_quests": {}},
        {"id": "woods", "properties": {}, "completed_quests": {"nothing": true}, "active_quests": {}}]})");
    // The four are festival, chain listed as both completed and active, the unknown questline
    // "gone", and the unknown quest "nothing".
    EXPECT_EQ(takeContentErrors().size(), 4U);
    EXPECT_TRUE(G::questMgr->isInited());
    // The unknown quest costs woods nothing else: w_1 has no record and starts afresh.
    EXPECT_TRUE(G::questMgr->isQuestActive("w_1"));
    EXPECT_FALSE(questline("chain"));
}

TEST_F(Questlines, APopupGrantsOnlyWhatIsLeftAndCleansACompleteQuestline) {
    // Five wood finish woods and chain alike, so two questlines end with rewards still to hand
    // out.
    addWood(5);
    const Ref<Questline> woods = questline("woods");
    // A completed questline is no longer found as an active one; it is reached through the list of
    // those with rewards left.
    ASSERT_FALSE(woods);
    ASSERT_EQ(G::questMgr->endedWithRewardsLeft().size(), 2U);
    const Ref<Questline> done = G::questMgr->endedWithRewardsLeft()[1];
    ASSERT_EQ(done->getId(), "woods");
    done->grantReward("w_1");
    // Granting one quest by name is strict: a second time throws, whereas grantRemaining() skips
    // what was granted.
    EXPECT_THROW(done->grantReward("w_1"), std::runtime_error);
    EXPECT_FALSE(done->isCleaned());
    // A popup that waited behind the first one still grants the rest, and nothing twice.
    done->grantRemaining(parse(R"(["w_1", "w_10", "w_2"])"));
    done->grantRemaining(parse(R"(["w_1", "w_10", "w_2"])"));
    // With the last of the three rewards granted, the questline cleans itself and leaves the list;
    // chain remains there.
    EXPECT_TRUE(done->isCleaned());
    EXPECT_TRUE(done->isQuestRewarded("w_2"));
    EXPECT_EQ(G::questMgr->endedWithRewardsLeft().size(), 1U);
}

TEST_F(Questlines, ACompletedTimedQuestlineStopsTicking) {
    villageStands();
    // Opens the lock of rush, which asks for 5 stone, but not those that ask for 30 or 50. The
    // village stands already, so the change reaches the lock at once.
    G::property->setValue("stone", 5);
    ASSERT_TRUE(questline("rush"));
    // The timeout counts from the start of the questline, not from a time in the content.
    EXPECT_EQ(questline("rush")->getTimeout(), kNow + 60);
    addWood(5);
    EXPECT_TRUE(G::questMgr->isQuestlineCompleted("rush"));
    // One second past the timeout of 60, so a timer still running would have asked for its popup.
    wait(61s);
    EXPECT_FALSE(queued(shell::PopupEnum::QUESTLINE_TIMEOUT_POPUP));
}

TEST_F(Questlines, TheDailyQuestlineTakesTheDaysRequirements) {
    // The first argument is the day's window with its quests, the second the saved record. The
    // questline starts although its lock wants 30 stone that nobody has.
    G::questMgr->dailyQuestlineHandler()->setQuestline(
        parse(R"({"active": true, "quests": {"d_1": ["wood_1"], "d_2": ["wood_3"]}, "timeout": 1700000100})"),
        parse(R"({"id": "daily", "properties": {}, "completed_quests": {}, "active_quests": {}})"));
    const Ref<Questline> daily = questline("daily");
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->getTimeout(), kNow + 100);
    // The day's requirements replace the ones in the content, where both quests want "wood_5".
    EXPECT_THAT(daily->getQuest("d_1")->getData()["requirements"], IsJson(R"(["wood_1"])"));
    addWood(1);
    // One wood meets the day's "wood_1", while d_2 now wants 3 and goes on.
    EXPECT_TRUE(daily->isQuestUnrewarded("d_1"));
    EXPECT_TRUE(daily->isQuestActive("d_2"));
    // A second one for a running questline is refused, and so is another while one runs.
    G::questMgr->dailyQuestlineHandler()->setQuestline(parse("{}"), parse(R"({"id": "daily"})"));
    G::questMgr->dailyQuestlineHandler()->setQuestline(parse(R"({"active": true, "quests": {}, "timeout": 1})"),
                                                       parse(R"({"id": "other_day"})"));
    EXPECT_EQ(takeContentErrors().size(), 2U);
    // The refused calls change nothing; the second one's timeout of 1 is not taken over.
    EXPECT_EQ(G::questMgr->dailyQuestlineHandler()->timeout(), kNow + 100);
}

TEST_F(Questlines, ADailyQuestlineWhoseWindowHasEndedIsRefusedRatherThanEndedAndAskedForAgain) {
    // One second before now and exactly now: a window whose end equals the current time has
    // already ended.
    for (const std::string_view timeout : {"1699999999", "1700000000"})
        G::questMgr->dailyQuestlineHandler()->setQuestline(
            parse(text::format(R"({{"active": true, "quests": {{"d_1": ["wood_1"]}}, "timeout": {}}})", timeout)),
            parse(R"({"id": "daily"})"));
    EXPECT_EQ(takeContentErrors().size(), 2U);
    EXPECT_FALSE(questline("daily"));
    // Refused before it starts, so no completion is announced either.
    EXPECT_TRUE(_completions.empty());
    EXPECT_FALSE(G::questMgr->dailyQuestlineHandler()->isActive());
}

TEST_F(Questlines, LocksHearOfQuestsThatEndedBeforeTheVillageStood) {
    addWood(5);
    ASSERT_TRUE(G::questMgr->isQuestlineCompleted("woods"));
    // The lock keeps the "no" of its first test, made at the start when woods was still running.
    EXPECT_FALSE(questline("later"));
    villageStands();
    EXPECT_TRUE(questline("later"));
}

TEST_F(Questlines, LocksHearOfPropertiesThatChangedBeforeTheVillageStood) {
    // As a level reached while the game is set up, before the village stands.
    G::property->setValue("stone", 5);
    // The 5 stone are enough, but the lock has not been told yet.
    EXPECT_FALSE(questline("rush"));
    villageStands();
    EXPECT_TRUE(questline("rush"));
}

TEST_F(Questlines, TheSavedStateLeavesOutWhatARestoredListenerCountsAgain) {
    const auto bed = make<script::TargetObject>(*makeObject());
    // Placed before the restart, so the restored listener finds one tulip at once and counts it.
    G::uris->persist({"object", "shop_objects", "tulips"}, *bed);
    const std::string_view saved = R"({"active_questlines": [{"id": "garden", "properties": {},
        "completed_quests": {}, "active_quests": {"g_1": {"three_tulips": 2}}}]})";
    restart(saved);
    takeContentErrors();
    // Two of three are saved as missing, so 1 is done, and the tulip found again makes 2.
    EXPECT_EQ(questline("garden")->getQuest("g_1")->getRequirement("three_tulips")->getProgress(), 2);
    const Value state = questline("garden")->stateRecord();
    // The saved amount leaves that tulip out and stays at 2 missing. Saving 1 would count it twice
    // after the next restart: 2 done and the tulip again, which finishes the quest.
    EXPECT_THAT(state["active_quests"], IsJson(R"({"g_1": {"three_tulips": 2}})"));

    // Feeds the written state back in, which must lead to the same progress as the first restore.
    restart(json::encode(Value::record({{"active_questlines", Value::list({state})}})));
    takeContentErrors();
    EXPECT_EQ(questline("garden")->getQuest("g_1")->getRequirement("three_tulips")->getProgress(), 2);
}

TEST_F(Questlines, ARequirementThatTheSavedStateLeavesOutCountsFromTheStart) {
    restart(R"({"active_questlines": [{"id": "woods", "properties": {},
        "completed_quests": {}, "active_quests": {"w_10": {}}}]})");
    takeContentErrors();
    // An empty record means nothing done. Read as nothing missing, it would finish the quest at
    // the restore.
    EXPECT_EQ(questline("woods")->getQuest("w_10")->getRequirement("wood_3")->getProgress(), 0);
    addWood(3);
    EXPECT_TRUE(G::questMgr->isQuestComplete("w_10"));
}

TEST_F(Questlines, ARequirementRestoredWithTwoOfFiveMissingNeedsTwoMore) {
    // The last argument is the missing amount, so 5 - 2 = 3 are done.
    const Ref<RequirementListener> listener = RequirementListener::instance("someone", "wood_5", 2);
    EXPECT_EQ(listener->getProgress(), 3);
    addWood(1);
    EXPECT_FALSE(listener->isCompleted());
    addWood(1);
    EXPECT_TRUE(listener->isCompleted());
    // This listener belongs to no quest, so the test ends it itself.
    listener->destroy();
    // An unknown requirement yields null and one reported error instead of a listener.
    EXPECT_FALSE(RequirementListener::instance("someone", "nothing"));
    EXPECT_EQ(takeContentErrors().size(), 1U);
}

} // namespace
} // namespace zanderly::quests
