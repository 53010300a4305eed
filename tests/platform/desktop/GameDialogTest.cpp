/*
 * Tests the dialog that asks a question in a window of its own, first as plain state and then over
 * a running game. `press`, `pointerDown`, `pointerUp` and `closed` can be called without showing
 * anything, so focus and answers are checked directly. `run` blocks until there is an answer, so
 * the later tests plant their events beforehand: an SDL event watch pushes them when a window
 * other than the game's shows. Hooks set for the wait are taken out again afterwards, as they
 * refer to local variables.
 */
#include "platform/desktop/GameDialog.h"

#include "platform/desktop/CloseOnSignal.h"

#include "platform/gpu/Gpu.h"
#include "support/PlatformTest.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

namespace zanderly::platform {
namespace {

using Key = GameDialog::Key;

constexpr int kPay = 0;
constexpr int kRefuse = 1;
constexpr int kCancel = 2;

// The first flag marks the button that Enter starts on, the second the one that Escape chooses.
// The number in front is the answer that the button gives.
GameDialog storeQuestion() {
    return {"Store",
            "Buy “A handful of gems” for $0.99?",
            {{kPay, "Pay", true, false}, {kRefuse, "Refuse", false, false}, {kCancel, "Cancel", false, true}}};
}

TEST(GameDialogTest, KeysChooseTheFocusedButtonOrTheEscapeOne) {
    // The focus starts on Pay and wraps at both ends: Left goes straight to Cancel, and three Tabs
    // come back to Pay. Moving the focus alone answers nothing.
    const struct {
        std::vector<Key> keys;
        std::optional<int> answer;
    } cases[] = {
        {{Key::Return}, kPay},
        {{Key::Escape}, kCancel},
        {{Key::Right, Key::Return}, kRefuse},
        {{Key::Left, Key::Return}, kCancel},
        {{Key::Tab, Key::Tab, Key::Tab, Key::Return}, kPay},
        {{Key::Right}, std::nullopt},
    };
    for (const auto& [keys, expected] : cases) {
        GameDialog dialog = storeQuestion();
        std::optional<int> answer;
        // The answer to the last key is the one that counts.
        for (const Key key : keys)
            answer = dialog.press(key);
        EXPECT_EQ(answer, expected) << "after " << keys.size() << " keys";
    }

    GameDialog question("Quit", "Leave the village?", {{7, "Stay", false, false}, {8, "Quit", true, false}});
    EXPECT_EQ(question.press(Key::Return), 8) << "Enter starts on the button marked for it";
    EXPECT_EQ(question.press(Key::Escape), GameDialog::kClosed)
        << "no button is marked for Escape: as its window's close";
    EXPECT_EQ(question.closed(), GameDialog::kClosed);
    EXPECT_EQ(storeQuestion().closed(), kCancel);
}

TEST(GameDialogTest, AClickAnswersOnlyWhereItWasBothPressedAndReleased) {
    GameDialog dialog = storeQuestion();
    const auto [payX, payY] = dialog.centreOf(0);
    const auto [refuseX, refuseY] = dialog.centreOf(1);
    EXPECT_LT(payX, refuseX) << "the buttons stand in a row, in order";

    dialog.pointerDown(payX, payY);
    EXPECT_EQ(dialog.pointerUp(refuseX, refuseY), std::nullopt) << "slid off the button it pressed";
    // A point near the corner, away from the buttons. The release there uses up the press, so the
    // next release has none to match.
    dialog.pointerDown(2, 2);
    EXPECT_EQ(dialog.pointerUp(2, 2), std::nullopt) << "on the paper";
    EXPECT_EQ(dialog.pointerUp(refuseX, refuseY), std::nullopt) << "a release without a press";
    dialog.pointerDown(refuseX, refuseY);
    EXPECT_EQ(dialog.pointerUp(refuseX, refuseY), kRefuse);
    EXPECT_EQ(dialog.press(Key::Return), kRefuse) << "the click gave it the focus";
}

TEST(GameDialogTest, GrowsWithItsWordsAndPaintsThem) {
    const GameDialog small = storeQuestion();
    // A word of 400 letters has no place to break, yet the dialog keeps its width, so it has to be
    // split within the word. Long button labels do widen the dialog, as the third one shows.
    std::string longWords(400, 'a');
    longWords += " and more words than one line can hold";
    const GameDialog tall("Store", longWords, {{0, "OK"}});
    const GameDialog wide("Store", "?", {{0, std::string(60, 'W')}, {1, std::string(60, 'W')}});
    EXPECT_GT(tall.height(), small.height());
    EXPECT_EQ(tall.width(), small.width());
    EXPECT_GT(wide.width(), small.width());
    // The row of buttons must not begin left of the window.
    EXPECT_GE(wide.centreOf(0).first, 0);

    // Beside the journeys' screenshots when run from the build folder, to be looked at.
    const std::filesystem::path shots = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(shots);
    const std::filesystem::path file = shots / "dialog-store.png";
    ASSERT_TRUE(small.writePng(file.string()));
    // The first four bytes are enough to tell that a PNG was written; the pictures after this one
    // are checked for being written at all.
    std::ifstream png(file, std::ios::binary);
    std::string signature(4, '\0');
    png.read(signature.data(), 4);
    EXPECT_EQ(signature, "\x89PNG");
    const GameDialog quit("Zanderly", "Do you really want to leave the village?",
                          {{0, "Leave", true, false}, {-1, "Stay", false, true}});
    EXPECT_TRUE(quit.writePng((shots / "dialog-quit.png").string()));
    const GameDialog network("Social network", "Let Zanderly see your name and your friends?",
                             {{1, "Allow", true, false}, {0, "Cancel", false, true}});
    EXPECT_TRUE(network.writePng((shots / "dialog-network.png").string()));
    const GameDialog tried("Kurze Pause",
                           "Wir erreichen dein Dorf gerade nicht. Bitte versuche es gleich noch einmal.\n\nErneut "
                           "versucht, noch keine Antwort. Versuche: 12",
                           {{0, "Erneut versuchen", true, false}});
    EXPECT_TRUE(tried.writePng((shots / "dialog-tried-again.png").string()));
    const GameDialog given("Ein neues Dorf",
                           "Der Server unter http://127.0.0.1:8642/ behält keine Dörfer und hat dir ein neues "
                           "gegeben. Was du dort vorher gespielt hast, ist weg.",
                           {{0, "OK", true, false}});
    EXPECT_TRUE(given.writePng((shots / "dialog-new-village.png").string()));
}

struct DialogOverTheGameTest : PlatformTest {
    DialogOverTheGameTest() : PlatformTest({.size = {8, 8}, .realPixels = true}) {}

    /// From the game window's own buffer, as 0xRRGGBB.
    static std::uint32_t windowPixel() {
        std::array<std::uint8_t, 4> rgba{};
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        // The middle pixel, with no turning of rows, since the overlays here fill the window with
        // one colour.
        glReadPixels(4, 4, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba[0] << 16 | rgba[1] << 8 | rgba[2];
    }

    /// Presses Escape in the first other window that shows, as a player answers the dialog.
    static int escapeOnceShown(void* game, SDL_Event* event) {
        if (event->type != SDL_WINDOWEVENT || event->window.event != SDL_WINDOWEVENT_SHOWN ||
            event->window.windowID == *static_cast<Uint32*>(game))
            return 0;
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        // Addressed to the dialog's window, whose id is not known until it shows.
        key.key.windowID = event->window.windowID;
        key.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&key);
        return 0;
    }

    /// Pushes the events once the first other window shows.
    struct OnceShown {
        Uint32 game;
        std::vector<SDL_Event> events;
    };
    static int pushOnceShown(void* data, SDL_Event* event) {
        auto& once = *static_cast<OnceShown*>(data);
        if (event->type != SDL_WINDOWEVENT || event->window.event != SDL_WINDOWEVENT_SHOWN ||
            event->window.windowID == once.game)
            return 0;
        // Taking the events out empties the list, so a second window that shows gets none. Pushing
        // an event calls this watch again, which returns early because the event is not a window
        // being shown.
        for (SDL_Event& each : std::exchange(once.events, {})) {
            if (each.type == SDL_KEYDOWN)
                each.key.windowID = event->window.windowID;
            SDL_PushEvent(&each);
        }
        return 0;
    }

    /// How the store's question is answered when these events come once it shows.
    static std::optional<int> answerTo(std::vector<SDL_Event> events) {
        OnceShown once{SDL_GetWindowID(SDL_GL_GetCurrentWindow()), std::move(events)};
        SDL_AddEventWatch(&DialogOverTheGameTest::pushOnceShown, &once);
        GameDialog dialog = storeQuestion();
        const std::optional<int> answer = dialog.run();
        SDL_DelEventWatch(&DialogOverTheGameTest::pushOnceShown, &once);
        return answer;
    }

    // A repeated key is what SDL sends while a key is held down. The window's id is filled in by
    // `pushOnceShown`.
    static SDL_Event keyDown(SDL_Keycode key, bool repeated) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.repeat = repeated ? 1 : 0;
        return event;
    }
};

TEST_F(DialogOverTheGameTest, TheGamesCloseASignalOrAHeldKeyAnswerAsTheyShouldAndTheNetworkMovesMeanwhile) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(answerTo({quit}), kCancel) << "the game's close answers as Escape does";
    EXPECT_TRUE(takeCloseAsked()) << "and goes on to the game";
    EXPECT_FALSE(takeCloseAsked());

    // Return would choose Pay if the repeat counted; the fresh Escape then gives Cancel.
    EXPECT_EQ(answerTo({keyDown(SDLK_RETURN, true), keyDown(SDLK_ESCAPE, false)}), kCancel)
        << "a key held from before answers nothing";

    int glances = 0;
    // Called again and again while the dialog waits; the third call raises the signal. No events
    // are planted, so nothing else ends that dialog.
    setWhileAsking([&glances] {
        if (++glances == 3)
            std::raise(SIGTERM);
    });
    {
        // Has to stand before the dialog runs, as an unguarded SIGTERM would end the test program.
        const CloseOnSignal signals;
        EXPECT_EQ(answerTo({}), kCancel) << "a signal to end: the dialog gives way";
        EXPECT_TRUE(CloseOnSignal::take()) << "for the loop to hear";
    }
    setWhileAsking(nullptr);
    EXPECT_EQ(glances, 3) << "the network is kept moving while the dialog waits";

    bool room = false;
    // Answers false the first time and true from then on, so the dialog has to ask repeatedly
    // while it waits.
    setGiveWayWhen([&room] { return std::exchange(room, true); });
    EXPECT_EQ(answerTo({}), kCancel) << "once what it waits for holds";
    setGiveWayWhen(nullptr);
}

TEST_F(DialogOverTheGameTest, TheGameDrawsOnOnceTheDialogIsAnswered) {
    // Blue before the dialog and green after it, so a window that stopped being redrawn is told
    // apart from one that goes on.
    gpu().setOverlay({Bitmap(8, 8, 0xFF0000FF), 0, 0});
    frame();
    ASSERT_EQ(windowPixel(), 0x0000FFu);

    Uint32 game = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_AddEventWatch(&DialogOverTheGameTest::escapeOnceShown, &game);
    GameDialog dialog = storeQuestion();
    const std::optional<int> answer = dialog.run();
    SDL_DelEventWatch(&DialogOverTheGameTest::escapeOnceShown, &game);
    EXPECT_EQ(answer, kCancel);

    gpu().setOverlay({Bitmap(8, 8, 0xFF00FF00), 0, 0});
    frame();
    EXPECT_EQ(windowPixel(), 0x00FF00u) << "the window would show the picture from before the dialog";
    EXPECT_EQ(gpu().screenshot().pixel(4, 4), 0xFF00FF00u);
}

} // namespace
} // namespace zanderly::platform
