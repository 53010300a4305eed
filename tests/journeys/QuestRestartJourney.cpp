#include "journeys/EconomyJourney.h"

#include "quests/core/Quest.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/Questline.h"
#include "quests/requirements/RequirementListener.h"
#include "ui/popups/PopupEnum.h"

namespace zanderly::sample {
namespace {

using QuestRestartJourney = Journey;

Ref<quests::Questline> questline(std::string_view id) {
    return G::questMgr->activeQuestline(id);
}

std::int32_t progressOf(std::string_view questlineId, std::string_view questId, std::string_view requirementId) {
    return questline(questlineId)->getQuest(questId)->getRequirement(requirementId)->getProgress();
}

TEST_F(QuestRestartJourney, ARestartKeepsProgressAndDeadlines) {
    start("grown");
    const std::uint32_t end = questline("harvest_rush")->getTimeout();
    ASSERT_GT(end, 0U);
    const std::int32_t before = progressOf("harvest_rush", "rush_2", "saw_planks_thrice");
    perform("sawmill", "saw_planks");
    wait(46s);
    const std::int32_t made = progressOf("harvest_rush", "rush_2", "saw_planks_thrice");
    ASSERT_GT(made, before);

    restart(60s);
    ASSERT_TRUE(questline("harvest_rush"));
    EXPECT_EQ(questline("harvest_rush")->getTimeout(), end);
    EXPECT_EQ(progressOf("harvest_rush", "rush_2", "saw_planks_thrice"), made);
}

TEST_F(QuestRestartJourney, AReloadWithAQuestlinePopupOpenLosesAndDoublesNothing) {
    start("grown");
    // The restored quest whose reward was not handed out is shown again at once.
    awaitPopup(ui::PopupEnum::QUESTLINE_POPUP);
    const double gold = stock("gold");
    const bool grantedAlready = questline("old_friends")->isQuestRewarded("old_1");

    reload();
    playUntil([] { return currentPopup().empty() || currentPopup() == ui::PopupEnum::QUESTLINE_POPUP; });
    if (currentPopup() == ui::PopupEnum::QUESTLINE_POPUP)
        tap(screen::control("close"));
    settle();
    EXPECT_TRUE(questline("old_friends")->isQuestRewarded("old_1"));
    EXPECT_EQ(stock("gold"), gold + (grantedAlready ? 0 : 40));

    restart();
    EXPECT_TRUE(questline("old_friends")->isQuestRewarded("old_1"));
    EXPECT_EQ(stock("gold"), gold + (grantedAlready ? 0 : 40));
}

} // namespace
} // namespace zanderly::sample
