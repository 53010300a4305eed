/*
 * Plays the first questlines from a new start: whether hints lead somewhere, how one quest opens
 * the next, and what a spend reports to the server. Where the way to a goal is beside the point,
 * tests set a requirement's progress to the required amount directly. Quests open in sequence, so
 * the earlier ones must be completed before a later one can be checked.
 */
#include "journeys/EconomyJourney.h"

#include "quests/core/Quest.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/Questline.h"
#include "quests/requirements/RequirementSpend.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupManager.h"

namespace zanderly::sample {
namespace {

class StarterPlotlineJourney : public Journey {
protected:
    /// The quests of a questline, in the order in which they open.
    static std::vector<std::string> questsOf(std::string_view questline) {
        // The order is that of the table's rows, as nothing is sorted here; a questline without
        // rows gives an empty list.
        std::vector<std::string> quests;
        for (const Value row : G::cnt->getTable(T::QUESTS).items()) {
            if (row["questline"] == questline)
                quests.push_back(row["id"].toText());
        }
        return quests;
    }
};

// Looks the questline up on each call, so checks see its present state and not a Ref kept from
// earlier.
Ref<quests::Questline> walk() {
    return G::questMgr->activeQuestline("village_walk");
}

TEST_F(StarterPlotlineJourney, EveryHintOfTheFirstQuestlinesLeadsSomewhere) {
    start();
    const std::string nothing = G::cnt->getLockit(TextIds::NOTHING_TO_SHOW);
    for (const std::string_view questline : {"village_walk", "village_harvest"}) {
        for (const std::string& quest : questsOf(questline)) {
            const Ref<quests::Questline> line = G::questMgr->activeQuestline(questline);
            ASSERT_TRUE(line) << questline;
            ASSERT_TRUE(line->isQuestActive(quest)) << quest;
            for (const auto& [id, requirement] : line->getQuest(quest)->getRequirements()) {
                // Opened again for each requirement, since the restart that ended the previous
                // pass took the screen with it.
                readQuest(questline, quest);
                tap(screen::control(id));
                wait(3s);
                EXPECT_FALSE(screen::shows(nothing)) << "the hint of " << quest << " finds nothing to show";
                // Whatever the hint opened goes with a new start.
                restart();
            }
            // Done at once: the hint is what this is about.
            for (const auto& [id, requirement] :
                 G::questMgr->activeQuestline(questline)->getQuest(quest)->getRequirements())
                requirement->setProgress(requirement->getRequired());
            // Clears away whatever is open, so that the next quest is read from a free screen.
            closePopups();
        }
    }
}

TEST_F(StarterPlotlineJourney, OpensAtOnceAndGoesOnAQuestAtATime) {
    start();
    ASSERT_TRUE(walk());
    EXPECT_EQ(walk()->getQuestIconText(), "0/5");
    EXPECT_TRUE(walk()->isQuestActive("walk_1"));
    EXPECT_FALSE(walk()->isQuestActive("walk_2"));

    // A bush counts when it is cleared, which its chore tells by what it pushed.
    perform("bush", "clear_bush");
    wait(6s);
    // walk_1 is done but its reward is still due, and walk_2 is open already: the next quest does
    // not wait for the reward, which comes once the popup is closed.
    EXPECT_TRUE(walk()->isQuestUnrewarded("walk_1"));
    EXPECT_TRUE(walk()->isQuestActive("walk_2"));
    awaitPopup(ui::PopupEnum::QUESTLINE_POPUP);
    tap(screen::control("close"));
    settle();
    EXPECT_TRUE(walk()->isQuestRewarded("walk_1"));
}

TEST_F(StarterPlotlineJourney, ASpendIsPaidAndTold) {
    start();
    // The quests before it are done at once: they are not what this is about.
    for (const std::string_view quest : {"walk_1", "walk_2", "walk_3"}) {
        for (const auto& [id, requirement] : walk()->getQuest(quest)->getRequirements())
            requirement->setProgress(requirement->getRequired());
    }
    settle();
    // The cast gives null for another kind of requirement, hence the assertion before its first
    // use.
    const auto spend = walk()->getQuest("walk_4")->getRequirement("pay_for_the_fences").as<quests::RequirementSpend>();
    ASSERT_TRUE(spend);
    EXPECT_EQ(spend->getPropertyId(), "gold");
    // Called directly and not through a button, so the checks cover the quest's state and the
    // report, not the gold in stock.
    spend->paid();
    EXPECT_TRUE(walk()->isQuestUnrewarded("walk_4"));
    EXPECT_EQ(server().last("spend_requirement")["requirement_id"], "pay_for_the_fences");
    EXPECT_EQ(server().last("spend_requirement")["quest_id"], "walk_4");
}

} // namespace
} // namespace zanderly::sample
