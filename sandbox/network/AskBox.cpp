#include "sandbox/network/AskBox.h"

#include "platform/Loop.h"
#include "platform/desktop/EndOnSignal.h"

#include <SDL.h>

#include <memory>

namespace zanderly::sandbox {
namespace {

/// The sample art's paper, ink and green buttons, so that the box reads as part of the game.
constexpr SDL_MessageBoxColorScheme kGameColours{{
    {0xfb, 0xef, 0xd0}, // background: paper
    {0x5a, 0x34, 0x1a}, // text: brown ink
    {0x4f, 0x94, 0x22}, // button border: deep green
    {0x6c, 0xc2, 0x34}, // button background: green
    {0x8d, 0xd6, 0x5a}, // button selected: light green
}};

/// Holds the question until the loop turns, so that the answer never comes inside the call that asked.
struct Question {
    std::string title;
    std::string text;
    std::string yes;
    std::function<void(bool)> answered;

    void show() {
        constexpr int kYes = 1;
        constexpr int kNo = 0;
        const std::optional<int> chosen =
            showBox(title, text, {{kYes, yes, true, false}, {kNo, "Cancel", false, true}});
        answered(chosen.value_or(kYes) == kYes);
    }
};

} // namespace

std::optional<int> showBox(const std::string& title, const std::string& question,
                           const std::vector<BoxButton>& buttons) {
    std::vector<SDL_MessageBoxButtonData> data;
    for (const BoxButton& button : buttons) {
        const Uint32 flags = (button.onReturn ? Uint32{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT} : 0U) |
                             (button.onEscape ? Uint32{SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT} : 0U);
        data.push_back({flags, button.id, button.text.c_str()});
    }
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .window = SDL_GL_GetCurrentWindow(),
                                 .title = title.c_str(),
                                 .message = question.c_str(),
                                 .numbuttons = static_cast<int>(data.size()),
                                 .buttons = data.data(),
                                 .colorScheme = &kGameColours};
    int chosen = 0;
    bool shown = false;
    {
        const platform::EndOnSignal meanwhile;
        shown = SDL_ShowMessageBox(&box, &chosen) == 0;
    }
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEMOTION - 1);
    if (!shown)
        return std::nullopt;
    return chosen;
}

void askInBox(const std::string& title, const std::string& question, const std::string& yes,
              std::function<void(bool)> answered) {
    const auto asked = std::make_shared<Question>();
    asked->title = title;
    asked->text = question;
    asked->yes = yes;
    asked->answered = std::move(answered);
    platform::loop().afterUnowned(0, [asked] { asked->show(); });
}

} // namespace zanderly::sandbox
