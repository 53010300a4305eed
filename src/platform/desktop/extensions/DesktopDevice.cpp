#include "platform/desktop/extensions/DesktopDevice.h"

#include "platform/Loop.h"
#include "platform/MailLink.h"
#include "platform/OperatingSystem.h"
#include "platform/desktop/EndOnSignal.h"

#include <SDL.h>

#include <iostream>

namespace zanderly::platform {
namespace {

/// Paper, ink and green buttons, as the game's own dialogs have, in place of the system's grey.
constexpr SDL_MessageBoxColorScheme kGameColours{{
    {0xfb, 0xef, 0xd0}, // background
    {0x5a, 0x34, 0x1a}, // text
    {0x4f, 0x94, 0x22}, // button border
    {0x6c, 0xc2, 0x34}, // button background
    {0x8d, 0xd6, 0x5a}, // button selected
}};

std::vector<std::string> textsOf(const Value& list) {
    std::vector<std::string> texts;
    for (const Value item : list.items())
        texts.push_back(item.textOr());
    return texts;
}

} // namespace

Value DesktopDevice::call(std::string_view function, Value arguments) {
    if (function == "dialogBox") {
        const Dialog dialog{arguments[0].textOr(), arguments[1].textOr(), textsOf(arguments[2]), arguments[3].textOr()};
        loop().post(this, [this, dialog] { show(dialog); });
        return true;
    }
    if (function == "totalRAM")
        return SDL_GetSystemRAM();
    if (function == "localization")
        return systemInfo().locale;
    if (function == "language")
        return systemInfo().language;
    if (function == "deviceModel")
        return "Desktop";
    if (function == "systemVersion")
        return systemInfo().description;
    if (function == "createMail")
        return openUrl(mailLink(textsOf(arguments[0]), arguments[1].textOr(), arguments[2].textOr()));
    if (function == "log") {
        trace(arguments[0].textOr());
        return true;
    }
    return _preferences->call(function, arguments);
}

void DesktopDevice::answer(const std::optional<std::string>& label) {
    sendStatus(label.value_or(""), label ? "ACTIVATED" : "CANCELED");
}

void DesktopDevice::show(const Dialog& dialog) {
    constexpr int kDismissed = -1;
    std::vector<SDL_MessageBoxButtonData> buttons;
    buttons.reserve(dialog.buttons.size() + 1);
    for (const std::string& label : dialog.buttons)
        buttons.push_back({buttons.empty() ? Uint32{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT} : 0,
                           static_cast<int>(buttons.size()), label.c_str()});
    if (!dialog.cancel.empty())
        buttons.push_back({SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kDismissed, dialog.cancel.c_str()});

    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .window = SDL_GL_GetCurrentWindow(),
                                 .title = dialog.title.c_str(),
                                 .message = dialog.message.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data(),
                                 .colorScheme = &kGameColours};
    int chosen = kDismissed;
    int shown = 0;
    {
        const EndOnSignal meanwhile;
        shown = SDL_ShowMessageBox(&box, &chosen);
    }
    if (shown != 0) {
        // With no display there is nobody to answer, and the game would wait for ever.
        std::cerr << dialog.title << ": " << dialog.message << '\n';
        return loop().quit(EXIT_FAILURE);
    }
    // The box is modal, as a phone's is: what was typed into the game's window while it was up is nobody's. The mouse
    // is left alone, so that a button held through the box still comes up.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEMOTION - 1);
    answer(chosen < 0 ? std::nullopt : std::optional(dialog.buttons.at(static_cast<std::size_t>(chosen))));
}

} // namespace zanderly::platform
