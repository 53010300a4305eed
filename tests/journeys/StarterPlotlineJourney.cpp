#include "journeys/EconomyJourney.h"

#include "quests/core/Quest.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/Questline.h"
#include "quests/requirements/RequirementSpend.h"
#include "ui/popups/PopupEnum.h"

namespace zanderly::sample {
namespace {

using StarterPlotlineJourney = Journey;

Ref<quests::Questline> walk() {
    return G::questMgr->activeQuestline("village_walk");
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
    const auto spend = walk()->getQuest("walk_4")->getRequirement("pay_the_carpenter").as<quests::RequirementSpend>();
    ASSERT_TRUE(spend);
    EXPECT_EQ(spend->getPropertyId(), "gold");
    spend->paid();
    EXPECT_TRUE(walk()->isQuestUnrewarded("walk_4"));
    EXPECT_EQ(server().last("spend_requirement")["requirement_id"], "pay_the_carpenter");
    EXPECT_EQ(server().last("spend_requirement")["quest_id"], "walk_4");
}

} // namespace
} // namespace zanderly::sample
