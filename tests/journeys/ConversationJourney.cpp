/*
 * Steps through dialogs in the conversation popup and checks which portraits stand on which side,
 * which lines are readable and when the popup closes. The usual way in is the notice board, whose
 * action is started by dragging its control onto the open HUD. Each tap beside the popup then
 * moves on by one line. Expected texts are looked up in the game's content, so rewording a dialog
 * does not break the tests.
 */
#include "link/Content.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "support/Journey.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/popups/PopupManager.h"

namespace zanderly {
namespace {

constexpr std::string_view kConversation = "conversationPopup";

class ConversationJourney : public Journey {
protected:
    /// Has the notice board read out its news.
    void readTheNoticeBoard() {
        tap(object("notice_board"));
        wait(1s);
        drag(screen::control("read_notices"), ui::IngameHud::getCurrentIngameHud()->position());
        awaitPopup(kConversation);
    }

    /// Taps the backdrop where nothing of the popup stands.
    void tapBeside() {
        tapBesidePopup();
        wait(1s);
    }

    // Halves the current stage width, so the answer holds for whatever size the stage has.
    static bool standsLeft(std::string_view portrait) {
        return screen::control(portrait)->derivedX() < shell::StageUtil::stageWidth() / 2;
    }

    // The second entry of a line is the key of its text, which is then looked up.
    static std::string line(std::string_view dialog, int index) {
        return G::cnt->getLockit(G::cnt->getData("dialogs", dialog)["lines"][index][1]);
    }
};

TEST_F(ConversationJourney, ANewcomerTakesThePlaceOfWhoeverDidNotSpeakLast) {
    start();
    readTheNoticeBoard();
    EXPECT_TRUE(screen::shows(line("notice_board_news", 0)));
    EXPECT_TRUE(standsLeft("portrait_jeff"));

    tapBeside();
    EXPECT_TRUE(screen::shows(line("notice_board_news", 1)));
    EXPECT_FALSE(standsLeft("portrait_linda"));
    EXPECT_TRUE(standsLeft("portrait_jeff"));

    // Linda spoke last, so Arjun replaces Jeff on the left; then Jeff comes back in Linda's place.
    tapBeside();
    EXPECT_TRUE(standsLeft("portrait_arjun"));
    EXPECT_FALSE(screen::has("portrait_jeff"));
    tapBeside();
    EXPECT_FALSE(standsLeft("portrait_jeff"));
    EXPECT_FALSE(screen::has("portrait_linda"));
    // The newest line appears together with the one before it, while the line before those has
    // gone.
    EXPECT_TRUE(screen::shows(line("notice_board_news", 2)));
    EXPECT_TRUE(screen::shows(line("notice_board_news", 3)));
    EXPECT_FALSE(screen::shows(line("notice_board_news", 1)));

    // Three taps led to the last line, index 3, so this fourth one closes the popup.
    tapBeside();
    EXPECT_EQ(currentPopup(), "");
}

TEST_F(ConversationJourney, TheSkipControlEndsItAtAnyLine) {
    start();
    readTheNoticeBoard();
    tap(screen::control("close"));
    wait(1s);
    EXPECT_EQ(currentPopup(), "");
}

TEST_F(ConversationJourney, ADialogWithoutLinesClosesAsSoonAsItShows) {
    start();
    putRow("dialogs", R"({"id": "silence", "lines": []})");
    // One dialog has an empty list of lines and the other has no row at all. Both must close by
    // themselves.
    for (const std::string_view id : {"silence", "no_such_dialog"}) {
        // As a script would ask for them: no object of the village names such dialogs.
        G::popwMgr->addPopup(kConversation, id);
        wait(1s);
        EXPECT_EQ(currentPopup(), "") << id;
    }
}

using ConversationScreens = ScreenJourney;
INSTANTIATE_SCREENS(ConversationScreens);

TEST_P(ConversationScreens, TwoSpeakers) {
    start();
    tap(object("notice_board"));
    wait(1s);
    // The steps are written out because this suite rests on ScreenJourney and does not have the
    // helpers of the fixture above.
    drag(screen::control("read_notices"), ui::IngameHud::getCurrentIngameHud()->position());
    awaitPopup(kConversation);
    tapBesidePopup();
    wait(1s);
    screenshot("conversation");
}

} // namespace
} // namespace zanderly
