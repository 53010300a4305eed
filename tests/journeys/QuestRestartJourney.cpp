/*
 * Plays quests across a restart or a reload and checks that progress, deadlines and rewards are
 * neither lost nor doubled. The tests read a value from the model, end the running game and read
 * it again from the new one, so the helpers look a questline up afresh at each call and keep no
 * reference. Two of the tests end the game while rewards are still to be handed out, with their
 * popup showing or waiting behind a panel.
 */
#include "journeys/EconomyJourney.h"

#include "journeys/QuestVillages.h"

#include "quests/core/Quest.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/Questline.h"
#include "quests/requirements/RequirementListener.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/popups/PopupEnum.h"

namespace zanderly::sample {
namespace {

using QuestRestartJourney = Journey;

Ref<quests::Questline> questline(std::string_view id) {
    return G::questMgr->activeQuestline(id);
}

// The questline must be active and must hold the quest and the requirement, as each step is
// dereferenced at once.
std::int32_t progressOf(std::string_view questlineId, std::string_view questId, std::string_view requirementId) {
    return questline(questlineId)->getQuest(questId)->getRequirement(requirementId)->getProgress();
}

TEST_F(QuestRestartJourney, ARestartKeepsProgressAndDeadlines) {
    start("grown");
    const std::uint32_t end = questline("harvest_rush")->getTimeout();
    // A timeout of 0 would compare equal after the restart without any deadline having been kept.
    ASSERT_GT(end, 0U);
    const std::int32_t before = progressOf("harvest_rush", "rush_2", "saw_planks_batch");
    perform("sawmill", "saw_planks");
    wait(46s);
    const std::int32_t made = progressOf("harvest_rush", "rush_2", "saw_planks_batch");
    ASSERT_GT(made, before);

    restart(60s);
    ASSERT_TRUE(questline("harvest_rush"));
    EXPECT_EQ(questline("harvest_rush")->getTimeout(), end);
    EXPECT_EQ(progressOf("harvest_rush", "rush_2", "saw_planks_batch"), made);
}

TEST_F(QuestRestartJourney, AReloadWithAQuestlinePopupOpenLosesAndDoublesNothing) {
    startGrownWithARewardToHandOut(*this);
    // It is shown again at once.
    awaitPopup(ui::PopupEnum::QUESTLINE_POPUP);
    const double gold = stock("gold");
    // The reward may be handed out before or after the gold was read. If before, nothing more may
    // come, otherwise exactly 40.
    const bool grantedAlready = questline("old_friends")->isQuestRewarded("old_1");

    reload();
    playUntil([] { return currentPopup().empty() || currentPopup() == ui::PopupEnum::QUESTLINE_POPUP; });
    if (currentPopup() == ui::PopupEnum::QUESTLINE_POPUP)
        tap(screen::control("close"));
    settle();
    EXPECT_TRUE(questline("old_friends")->isQuestRewarded("old_1"));
    EXPECT_EQ(stock("gold"), gold + (grantedAlready ? 0 : 40));

    // A reward granted anew at each load would show here as 80 gold instead of 40.
    restart();
    EXPECT_TRUE(questline("old_friends")->isQuestRewarded("old_1"));
    EXPECT_EQ(stock("gold"), gold + (grantedAlready ? 0 : 40));
}

TEST_F(QuestRestartJourney, AQuestlineThatEndsBehindAPanelKeepsItsRewardsOverARestart) {
    start();
    tap(object("windmill"));
    settle();
    ASSERT_TRUE(ui::IngameHud::getCurrentIngameHud());
    // While a panel is open no screen reaches the quests, so the test meets their requirements through the model.
    for (const std::string_view quest : {"walk_1", "walk_2", "walk_3", "walk_4", "walk_5"}) {
        for (const auto& [id, requirement] : questline("village_walk")->getQuest(quest)->getRequirements())
            requirement->setProgress(requirement->getRequired());
    }
    ASSERT_TRUE(G::questMgr->isQuestlineCompleted("village_walk"));
    const double xp = stock("xp");

    // The popups that would hand out the quests' rewards wait for the panel when the game ends.
    restart();
    EXPECT_TRUE(G::questMgr->isQuestlineCompleted("village_walk"));
    // The amounts add up to 40, so one reward left out or paid twice fails the check.
    EXPECT_EQ(stock("xp"), xp + 6 + 6 + 6 + 4 + 8 + 10);
    EXPECT_TRUE(questline("village_harvest"));
}

} // namespace
} // namespace zanderly::sample
