#include "base/Json.h"
#include "base/Text.h"
#include "behaviours/quests/ControllerQuestGiver.h"
#include "link/Content.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/Questline.h"
#include "script/behaviours/Controllers.h"
#include "script/initializers/Initializer.h"
#include "script/properties/Properties.h"
#include "shell/TextIds.h"
#include "support/Journey.h"
#include "ui/books/Book.h"
#include "ui/books/BookIndexSlot.h"
#include "ui/ingame_hud/buttons/InitializerButton.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupManager.h"
#include "vexlin/Events.h"
#include "vexlin/scene/Node.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {
namespace {

using ui::PopupEnum::DIALOG_POPUP;
using ui::PopupEnum::QUESTLINE_DIALOG_POPUP;
using ui::PopupEnum::QUESTLINE_POPUP;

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

    /// The rating prompt has only its answers.
    void closePopup() override {
        if (currentPopup() == ui::PopupEnum::RATE_POPUP)
            tap(screen::text(TextIds::MAYBE_LATER));
        else
            Journey::closePopup();
    }

    static void tapAsTheListDoes(world::WorldObject& giver) {
        giver.getNode()->dispatch(vexlin::events::kTouchTap,
                                  platform::TouchEvent(platform::TouchEvent::kTap, platform::stage().pointer()));
    }

    /// Taps Rose, accepts the questline that her introduction offers and closes what it brings.
    void acceptRosesOffer() {
        tap(object("rose"));
        awaitPopup(QUESTLINE_DIALOG_POPUP);
        tap(screen::control("accept"));
        settle();
        closePopups();
    }

    void tapBeside() {
        tapBesidePopup();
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
    // Her quest's page has her portrait: a page without one misses a picture, which fails the journey.
    wait(1s);
    tap(screen::control("rose_fish_catch"));
    awaitPopup(ui::PopupEnum::QUEST_DETAIL_POPUP);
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

    // The timed one waits for the player to accept it, and its answers stand under its first line, which asks.
    tap(object("rose"));
    awaitPopup(QUESTLINE_DIALOG_POPUP);
    EXPECT_TRUE(std::ranges::any_of(screen::texts(), [](const std::string& each) { return each.ends_with('?'); }))
        << text::join(screen::texts(), " | ");
    tap(screen::control("cancel"));
    settle();
    EXPECT_FALSE(isActive("rose_market"));
    EXPECT_EQ(offered(), "rose_market");
    acceptRosesOffer();
    EXPECT_TRUE(isActive("rose_market"));
    wait(15min);
    awaitPopup(ui::PopupEnum::QUESTLINE_TIMEOUT_POPUP);
    EXPECT_TRUE(isDone("rose_market"));
    EXPECT_EQ(server().last("timeout_questline")["id"], "rose_market");
}

TEST_F(QuestGiverJourney, ARestartKeepsTheOfferAndATapDuringTheFlightOpensOneIntroduction) {
    start();
    quit();
    const Value village = server().village();
    village.set("completed_questlines", json::decode(R"(["rose_fish", "rose_firewood"])"));
    server().saveVillage(json::encode(village));
    start();
    closePopups();
    settle();
    ASSERT_EQ(offered(), "rose_market");

    // The list's flight taps her on arrival, and a tap of the player's on the way has opened the introduction first:
    // the flight's tap goes to her node past the backdrop, as it is dispatched here.
    tap(object("rose"));
    tapAsTheListDoes(*object("rose"));
    awaitPopup(QUESTLINE_DIALOG_POPUP);
    settle();
    EXPECT_FALSE(G::popwMgr->isPopupQueued(QUESTLINE_DIALOG_POPUP)) << "the shown introduction counts as asked for";
    tap(screen::control("accept"));
    settle();
    EXPECT_TRUE(isActive("rose_market"));
    closePopups();
    EXPECT_EQ(server().heard("macro_start").size(), 1u) << "one start";
    tapAsTheListDoes(*object("rose"));
    settle();
    EXPECT_EQ(currentPopup(), "") << "nothing is on offer while her questline runs";
}

/// Where a player stands who has walked the village, brought in the first harvest and done Rose's first two
/// questlines: her timed one on offer, and accepted.
class MarketDayJourney : public QuestGiverJourney {
protected:
    void acceptMarketDay() {
        start();
        quit();
        const Value village = server().village();
        village.set("completed_questlines",
                    json::decode(R"(["village_walk", "village_harvest", "rose_fish", "rose_firewood"])"));
        village.set("active_questlines", Value::list());
        server().saveVillage(json::encode(village));
        start();
        closePopups();
        settle();
        ASSERT_EQ(offered(), "rose_market");
        acceptRosesOffer();
        ASSERT_TRUE(isActive("rose_market"));
    }

    /// The questlines of the quest column that no clock can end, as the day's chores and the timed ones are ended.
    static std::vector<std::string> questlinesToFollow() {
        std::vector<std::string> shown;
        for (const Ref<quests::Questline>& line : G::questMgr->activeQuestlines()) {
            if (!line->isTimed() && screen::has(line->getId()))
                shown.push_back(line->getId());
        }
        return shown;
    }
};

TEST_F(MarketDayJourney, AMarketDayThatRunsOutLeavesAQuestlineToFollow) {
    acceptMarketDay();
    wait(15min);
    awaitPopup(ui::PopupEnum::QUESTLINE_TIMEOUT_POPUP);
    tap(screen::text(TextIds::OK));
    settle();
    EXPECT_TRUE(isDone("rose_market"));
    EXPECT_FALSE(questlinesToFollow().empty()) << "nothing left to do but the daily chores";
}

TEST_F(MarketDayJourney, AMarketDayThatRanOutWhileTheGameWasAwayIsToldAtTheNextStart) {
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "closed");
        acceptMarketDay();
        const double gold = stock("gold");
        // Back after the market has closed.
        wait(2s);
        if (killed)
            kill();
        else
            quit();
        clock.elapsed += std::chrono::milliseconds(20min).count();
        launch();
        awaitLoad();
        awaitPopup(ui::PopupEnum::QUESTLINE_TIMEOUT_POPUP);
        EXPECT_TRUE(screen::shows(G::cnt->getLockit(TextIds::TIME_IS_UP)));
        tap(screen::text(TextIds::OK));
        settle();
        EXPECT_TRUE(isDone("rose_market"));
        EXPECT_EQ(server().last("timeout_questline")["id"], "rose_market");
        EXPECT_EQ(stock("gold"), gold + 10) << "the consolation";
        quit();
    }
}

TEST_F(QuestGiverJourney, AGiverThatLosesItsControllerWithdrawsItsOfferAndItsMark) {
    start();
    closePopups();
    settle();
    ASSERT_EQ(offered(), "rose_fish");
    const Ref<world::WorldObject> giver = object("rose");
    EXPECT_EQ(giver->additionalViews.shown().size(), 1u) << "her mark";

    // No screen takes a controller away; content scripts do.
    giver->controllers->removeController(ControllerQuestGiver::kKind);
    settle();
    EXPECT_TRUE(G::questMgr->awaitingQuestlines().empty());
    EXPECT_TRUE(giver->additionalViews.shown().empty());
    EXPECT_FALSE(screen::has("rose_fish")) << "the quest list no longer offers it";
    tap(giver);
    settle();
    EXPECT_FALSE(isActive("rose_fish"));
}

class QuestGiverScreens : public ScreenJourney {
protected:
    /// Starts again where the player has done those of her questlines.
    void startAt(std::string_view completed) {
        quit();
        const Value village = server().village();
        village.set("completed_questlines", json::decode(completed));
        village.set("active_questlines", Value::list());
        server().saveVillage(json::encode(village));
        start();
        wait(2s);
        settle();
    }
};
INSTANTIATE_WIDE_SCREENS(QuestGiverScreens);

TEST_P(QuestGiverScreens, HerMarkAndHerIntroductions) {
    start();
    wait(2s);
    lookAt(object("rose"));
    settle();
    screenshot("giver-offer");

    startAt(R"(["rose_fish"])");
    tap(object("rose"));
    awaitPopup(DIALOG_POPUP);
    wait(1s);
    screenshot("giver-conversation");

    startAt(R"(["rose_fish", "rose_firewood"])");
    tap(object("rose"));
    awaitPopup(QUESTLINE_DIALOG_POPUP);
    wait(1s);
    // Its hint and its answers stand one above the other, all above the row of books.
    const Rect hint = screen::inkOf(*screen::text(TextIds::TAP_TO_CONTINUE));
    const Rect accept = screen::touchArea(*screen::control("accept"));
    const Rect cancel = screen::touchArea(*screen::control("cancel"));
    EXPECT_LT(hint.bottom(), std::min(accept.top(), cancel.top())) << "the hint over the answers";
    const std::vector<Ref<ui::BookIndexSlot>> books = screen::all<ui::BookIndexSlot>();
    ASSERT_FALSE(books.empty());
    for (const Ref<ui::BookIndexSlot>& book : books) {
        EXPECT_LT(std::max(accept.bottom(), cancel.bottom()), book->getBounds()->top())
            << "on the book " << book->index;
    }
    screenshot("giver-timed-offer");
}

} // namespace
} // namespace zanderly::behaviours
