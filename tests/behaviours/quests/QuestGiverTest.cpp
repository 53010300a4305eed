/*
 * Checks how a quest giver hands out its questlines one at a time. The controller takes its
 * candidates from the object_questlines rows that name its giver, and offers one on a frame.
 * Starting the offer makes it active and blocks further offers until its quests are done.
 * Completion then brings the next offer without waiting for a frame. The tests drive this through
 * frame signals and property changes.
 */
#include "behaviours/quests/ControllerQuestGiver.h"
#include "quests/core/QuestManager.h"
#include "shell/G.h"
#include "support/RecordingScreens.h"
#include "support/ScriptTest.h"

namespace zanderly::behaviours {
namespace {

/// Rose offers three questlines; the first names a questline that the content lacks. Tom's first waits for stone.
constexpr std::string_view kTables = R"({
    "object_questlines": [
        {"id": "lost", "giver": "rose", "type": "fabular"},
        {"id": "fish", "giver": "rose", "type": "fabular"},
        {"id": "bread", "giver": "rose", "type": "tutorial"},
        {"id": "quarry", "giver": "tom", "type": "fabular"},
        {"id": "well", "giver": "tom", "type": "fabular"}
    ],
    "questlines": [
        {"id": "fish", "type": "object_questlines", "locks": [], "rewards": []},
        {"id": "bread", "type": "object_questlines", "locks": [], "rewards": []},
        {"id": "quarry", "type": "object_questlines", "locks": [{"type": "player_has", "param": ["stone", 5]}]},
        {"id": "well", "type": "object_questlines", "locks": []}
    ],
    "quests": [
        {"id": "f_1", "questline": "fish", "locks": [], "requirements": ["wood_1"], "rewards": []},
        {"id": "b_1", "questline": "bread", "locks": [], "requirements": ["wood_1"], "rewards": []},
        {"id": "q_1", "questline": "quarry", "locks": [], "requirements": ["wood_1"], "rewards": []},
        {"id": "w_1", "questline": "well", "locks": [], "requirements": ["wood_1"], "rewards": []}
    ],
    "requirements": [{"id": "wood_1", "type": ["properties", "add", "wood"], "target": ["game"], "amount": 1}],
    "properties": [{"id": "wood"}, {"id": "stone"}],
    "shop_objects": [{"id": "none"}]
})";

// The recording screens are a member initialiser, so they are in place before SetUp loads the
// content.
class QuestGiverTest : public ScriptTest {
protected:
    void SetUp() override {
        startScripts(kTables);
        // The questlines' popups only queue.
        screens.setPopupsLocked(true);
    }

    /// The questlines' popups and rewards go to the screens.
    RecordingScreens& screens = recordScreens();
};

TEST_F(QuestGiverTest, AnUnknownQuestlineIsAContentErrorAndTheGiverOffersTheNext) {
    const auto rose = makeObject(R"({"controllers": [{"_type_": "controller_quest_giver", "giver": "rose"}]})");
    const auto giver = rose->getController(ControllerQuestGiver::kKind).as<ControllerQuestGiver>();
    ASSERT_TRUE(giver);
    // The row "lost" has no questline behind it; the error comes while the object is made, before
    // any frame.
    EXPECT_EQ(takeContentErrors().size(), 1U);
    G::enterFrame.dispatch();
    EXPECT_EQ(giver->getAwaitingQuestline(), "fish");
    // Bread has no locks either, but it is not put forward while fish is.
    ASSERT_EQ(G::questMgr->awaitingQuestlines().size(), 1U);
    giver->startQuestline();
    EXPECT_EQ(giver->getActiveQuestline(), "fish");
    G::enterFrame.dispatch();
    EXPECT_EQ(giver->getAwaitingQuestline(), "") << "nothing is offered while one of hers is under way";
    // One wood meets wood_1, which finishes f_1, the sole quest of fish. No frame is dispatched
    // between this and the offer of bread.
    G::property->add("wood", 1);
    EXPECT_TRUE(G::questMgr->isQuestlineCompleted("fish"));
    EXPECT_EQ(giver->getAwaitingQuestline(), "bread");
}

TEST_F(QuestGiverTest, AQuestlineWhoseLocksOpenWaitsItsTurn) {
    G::villageInited.dispatch();
    const auto tom = makeObject(R"({"controllers": [{"_type_": "controller_quest_giver", "giver": "tom"}]})");
    const auto giver = tom->getController(ControllerQuestGiver::kKind).as<ControllerQuestGiver>();
    ASSERT_TRUE(giver);
    EXPECT_EQ(giver->getAwaitingQuestline(), "") << "the offer waits for the next frame";
    G::enterFrame.dispatch();
    // Quarry stands first in the table, but its lock needs 5 stone and the player has none, so the
    // offer passes to well.
    EXPECT_EQ(giver->getAwaitingQuestline(), "well");
    // Exactly 5 is enough to open the lock. The offer already made must stay, or the player would
    // see it change before answering.
    G::property->setValue("stone", 5);
    EXPECT_EQ(giver->getAwaitingQuestline(), "well") << "an opened lock only joins the queue";
    giver->startQuestline();
    // Quarry is open by now, so the empty offer on this frame is due to well being active.
    G::enterFrame.dispatch();
    EXPECT_EQ(giver->getAwaitingQuestline(), "");
    G::property->add("wood", 1);
    EXPECT_EQ(giver->getAwaitingQuestline(), "quarry") << "offered as soon as the one under way completes";
}

} // namespace
} // namespace zanderly::behaviours
