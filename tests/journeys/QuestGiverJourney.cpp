#include "base/Json.h"
#include "behaviours/quests/ControllerQuestGiver.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/Questline.h"
#include "script/initializers/Initializer.h"
#include "script/properties/Properties.h"
#include "shell/StageUtil.h"
#include "support/Journey.h"
#include "ui/ingame_hud/buttons/InitializerButton.h"
#include "ui/popups/PopupManager.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {
namespace {

using ui::PopupEnum::DIALOG_POPUP;
using ui::PopupEnum::QUESTLINE_DIALOG_POPUP;
using ui::PopupEnum::QUESTLINE_POPUP;

constexpr int kCollectText = 294;

class QuestGiverJourney : public Journey {
protected:
    static Ref<ControllerQuestGiver> rose() { return object("rose")->controller<ControllerQuestGiver>(); }
    static std::string offered() { return rose()->getAwaitingQuestline(); }
    static bool isActive(std::string_view questline) {
        return static_cast<bool>(G::questMgr->activeQuestline(questline));
    }
    static bool isDone(std::string_view questline) { return G::questMgr->isQuestlineCompleted(questline); }

    /// Has Jeff do a job of his hut from its panel, and waits until he is back.
    void doJob(std::string_view job, std::chrono::seconds lasts) {
        const auto done = [job] { return object("jeffs_hut")->properties->getValue(job).toNumber(); };
        const double before = done();
        const Point hut = lookAt(object("jeffs_hut"));
        tap(hut);
        settle();
        for (const auto& button : screen::all<ui::InitializerButton>()) {
            if (button->getInitializer() && button->getInitializer()->getId() == job) {
                drag(button, hut);
                break;
            }
        }
        wait(lasts);
        playUntil([&] { return done() > before; });
        // News of the quests waits for the panel to close, and a tap on the hut closes it.
        tap(object("jeffs_hut"));
        settle();
    }

    /// Closes every popup that the questline's news opened, as the player would.
    void closePopups() {
        for (int popup = 0; popup < 8; ++popup) {
            // Rewards in the air hold the popups back until they land.
            wait(2s);
            playUntil([] { return !G::popwMgr->getLocked(); });
            settle();
            if (currentPopup().empty())
                return;
            // The completion popups have only their collect button.
            tap(screen::has("close") ? screen::control("close") : screen::text(kCollectText));
        }
    }

    void tapBeside() {
        tap(Point{shell::StageUtil::stageWidth() * 0.2, shell::StageUtil::stageHeight() * 0.3});
        wait(1s);
    }
};

TEST_F(QuestGiverJourney, RoseOffersHerQuestlinesOneAfterAnother) {
    start();
    settle();
    EXPECT_EQ(offered(), "rose_fish");
    ASSERT_EQ(G::questMgr->awaitingQuestlines().size(), 1u);
    EXPECT_EQ(G::questMgr->awaitingQuestlines()[0].giver.lock(), object("rose"));

    // The quest list flies the camera to her and taps her, and a questline without an introduction starts at once.
    closePopups();
    tap(screen::control("rose_fish"));
    settle();
    EXPECT_TRUE(isActive("rose_fish"));
    EXPECT_EQ(offered(), "");
    awaitPopup(QUESTLINE_POPUP);
    closePopups();
    EXPECT_EQ(json::encode(server().last("macro_start")["initializer_id"]), R"("start_questline")");

    doJob("go_fishing", 60s);
    closePopups();
    EXPECT_TRUE(isDone("rose_fish"));
    settle();
    EXPECT_EQ(offered(), "rose_firewood") << "her next questline opens with the first one done";

    // A chat starts the second as soon as it opens.
    tap(object("rose"));
    awaitPopup(DIALOG_POPUP);
    EXPECT_TRUE(isActive("rose_firewood"));
    for (int line = 0; line < 3; ++line)
        tapBeside();
    closePopups();
    EXPECT_EQ(offered(), "") << "nothing is offered while one of hers is under way";
    doJob("gather_firewood", 300s);
    closePopups();
    EXPECT_TRUE(isDone("rose_firewood"));
    settle();
    EXPECT_EQ(offered(), "rose_market");

    // The timed one waits for the player to accept it.
    tap(object("rose"));
    awaitPopup(QUESTLINE_DIALOG_POPUP);
    tap(screen::control("cancel"));
    settle();
    EXPECT_FALSE(isActive("rose_market"));
    EXPECT_EQ(offered(), "rose_market");
    tap(object("rose"));
    awaitPopup(QUESTLINE_DIALOG_POPUP);
    tap(screen::control("accept"));
    settle();
    EXPECT_TRUE(isActive("rose_market"));
    closePopups();
    wait(15min);
    awaitPopup(ui::PopupEnum::QUESTLINE_TIMEOUT_POPUP);
    EXPECT_TRUE(isDone("rose_market"));
    EXPECT_EQ(server().last("timeout_questline")["id"], "rose_market");
}

} // namespace
} // namespace zanderly::behaviours
