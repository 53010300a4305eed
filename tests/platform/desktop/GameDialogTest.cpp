#include "platform/desktop/GameDialog.h"

#include "platform/gpu/Gpu.h"
#include "support/PlatformTest.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zanderly::platform {
namespace {

using Key = GameDialog::Key;

constexpr int kPay = 0;
constexpr int kRefuse = 1;
constexpr int kCancel = 2;

GameDialog storeQuestion() {
    return {"Store",
            "Buy “A handful of gems” for $0.99?",
            {{kPay, "Pay", true, false}, {kRefuse, "Refuse", false, false}, {kCancel, "Cancel", false, true}}};
}

TEST(GameDialogTest, KeysChooseTheFocusedButtonOrTheEscapeOne) {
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
    dialog.pointerDown(2, 2);
    EXPECT_EQ(dialog.pointerUp(2, 2), std::nullopt) << "on the paper";
    EXPECT_EQ(dialog.pointerUp(refuseX, refuseY), std::nullopt) << "a release without a press";
    dialog.pointerDown(refuseX, refuseY);
    EXPECT_EQ(dialog.pointerUp(refuseX, refuseY), kRefuse);
    EXPECT_EQ(dialog.press(Key::Return), kRefuse) << "the click gave it the focus";
}

TEST(GameDialogTest, GrowsWithItsWordsAndPaintsThem) {
    const GameDialog small = storeQuestion();
    std::string longWords(400, 'a');
    longWords += " and more words than one line can hold";
    const GameDialog tall("Store", longWords, {{0, "OK"}});
    const GameDialog wide("Store", "?", {{0, std::string(60, 'W')}, {1, std::string(60, 'W')}});
    EXPECT_GT(tall.height(), small.height());
    EXPECT_EQ(tall.width(), small.width());
    EXPECT_GT(wide.width(), small.width());
    EXPECT_GE(wide.centreOf(0).first, 0);

    // Beside the journeys' screenshots when run from the build folder, to be looked at.
    const std::filesystem::path shots = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(shots);
    const std::filesystem::path file = shots / "dialog-store.png";
    ASSERT_TRUE(small.writePng(file.string()));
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
}

struct DialogOverTheGameTest : PlatformTest {
    DialogOverTheGameTest() : PlatformTest({.size = {8, 8}, .realPixels = true}) {}

    /// From the game window's own buffer, as 0xRRGGBB.
    static std::uint32_t windowPixel() {
        std::array<std::uint8_t, 4> rgba{};
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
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
        key.key.windowID = event->window.windowID;
        key.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&key);
        return 0;
    }
};

TEST_F(DialogOverTheGameTest, TheGameDrawsOnOnceTheDialogIsAnswered) {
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
