#include "journeys/EconomyJourney.h"

#include "quests/core/Quest.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/DailyQuestlineHandler.h"
#include "quests/questlines/Questline.h"
#include "quests/requirements/RequirementListener.h"
#include "sandbox/server/LocalServer.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupManager.h"

namespace zanderly::sample {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

constexpr std::string_view kDaily = "daily_chores";

class DailyQuestJourney : public Journey {
protected:
    /// The grown village, whose level opens the daily questline, with a window of that many seconds.
    void startWithWindow(double seconds) {
        startServer("grown");
        server().setDailyQuestlineWindow(seconds);
        launch();
        awaitLoad();
        playUntil([] { return static_cast<bool>(daily()); });
    }

    static Ref<quests::Questline> daily() { return G::questMgr->activeQuestline(kDaily); }
    static std::vector<std::string> requirementsOf(std::string_view questId) {
        return daily()->getQuest(questId)->getRequirementIds();
    }
};

TEST_F(DailyQuestJourney, TheServerChoosesTheDaysRequirementsAndARestartKeepsTheWindow) {
    startWithWindow(600);
    EXPECT_EQ(server().last("start_questline")["id"], kDaily);
    EXPECT_THAT(requirementsOf("daily_1"), AnyOf(ElementsAre("daily_sow"), ElementsAre("daily_carrots")));
    EXPECT_THAT(requirementsOf("daily_2"), AnyOf(ElementsAre("daily_grind"), ElementsAre("daily_feed")));
    const std::uint32_t end = daily()->getTimeout();
    const std::vector<std::string> chosen = requirementsOf("daily_1");

    restart(60s);
    ASSERT_TRUE(daily());
    EXPECT_EQ(daily()->getTimeout(), end);
    EXPECT_EQ(requirementsOf("daily_1"), chosen);
    EXPECT_EQ(server().heard("start_questline").size(), 1U) << "a running window is not asked for again";
}

TEST_F(DailyQuestJourney, TheEndOfTheWindowPaysWhatIsLeftOnceAndBringsTheNext) {
    startWithWindow(120);
    tap(object("windmill"));
    wait(1s);
    ASSERT_TRUE(ui::IngameHud::getCurrentIngameHud());
    // No screen skips a requirement while a panel is open, so the test does it through the model.
    const std::string requirement = requirementsOf("daily_1")[0];
    daily()->getQuest("daily_1")->getRequirement(requirement)->skip();
    settle();
    const Ref<quests::Questline> first = daily();
    ASSERT_TRUE(first->isQuestUnrewarded("daily_1"));
    const double gold = stock("gold");

    wait(121s);
    EXPECT_EQ(server().last("timeout_questline")["id"], kDaily);
    EXPECT_TRUE(first->isQuestRewarded("daily_1"));
    EXPECT_EQ(stock("gold"), gold + 30);
    EXPECT_EQ(server().heard("start_questline").size(), 2U);
    EXPECT_NE(currentPopup(), ui::PopupEnum::QUESTLINE_TIMEOUT_POPUP);

    // The questline popup that waited for the panel hands out nothing more.
    ui::IngameHud::destroyCurrent();
    wait(5s);
    EXPECT_EQ(stock("gold"), gold + 30);
    EXPECT_FALSE(G::questMgr->isQuestlineCompleted(kDaily));
    EXPECT_TRUE(daily()) << "the next window has begun";
}

TEST_F(DailyQuestJourney, ItsCompletedPopupShowsItsBadgeAndNothingMissing) {
    startWithWindow(600);
    // The daily badge is a popup asset, where a story questline's picture is a plain image. Only its look is tried
    // here, not the day's quests played to their end.
    G::popwMgr->addPopup(ui::PopupEnum::QUESTLINE_COMPLETED_POPUP, daily()->data(), daily()->getQuestIcon());
    awaitPopup(ui::PopupEnum::QUESTLINE_COMPLETED_POPUP);
    settle();
}

} // namespace
} // namespace zanderly::sample
