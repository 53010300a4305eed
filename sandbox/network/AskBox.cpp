#include "sandbox/network/AskBox.h"

#include "platform/Loop.h"
#include "platform/desktop/EndOnSignal.h"

#include <SDL.h>

#include <memory>

namespace zanderly::sandbox {
namespace {

/// Holds the question until the loop turns, so that the answer never comes inside the call that asked.
struct Question {
    std::string title;
    std::string text;
    std::string yes;
    std::function<void(bool)> answered;

    void show() {
        constexpr int kYes = 1;
        constexpr int kNo = 0;
        const SDL_MessageBoxButtonData buttons[] = {
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, yes.c_str()},
            {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, "Cancel"},
        };
        const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                     .window = SDL_GL_GetCurrentWindow(),
                                     .title = title.c_str(),
                                     .message = text.c_str(),
                                     .numbuttons = static_cast<int>(std::size(buttons)),
                                     .buttons = buttons};
        int chosen = kNo;
        bool shown = false;
        {
            const platform::EndOnSignal meanwhile;
            shown = SDL_ShowMessageBox(&box, &chosen) == 0;
        }
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEMOTION - 1);
        answered(shown ? chosen == kYes : true);
    }
};

} // namespace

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
