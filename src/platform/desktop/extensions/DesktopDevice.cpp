/*
 * Answers the game's device calls by name, and hands a name it does not know to the preferences. A
 * dialog takes two steps: the call only posts the box to the loop and returns true, and the chosen
 * label follows later as a status event.
 */
#include "platform/desktop/extensions/DesktopDevice.h"

#include "platform/Loop.h"
#include "platform/MailLink.h"
#include "platform/OperatingSystem.h"
#include "platform/desktop/GameDialog.h"

#include <SDL.h>

#include <iostream>

namespace zanderly::platform {
namespace {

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
        // The closure keeps its own copy of the dialog, since the local one is gone by the time
        // the loop runs it.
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
    constexpr int kDismissed = GameDialog::kClosed;
    std::vector<DialogButton> buttons;
    buttons.reserve(dialog.buttons.size() + 1);
    // A button's id is its place in the list, so "Yes" and "No" get 0 and 1. Only the first has
    // the third member set.
    for (const std::string& label : dialog.buttons)
        buttons.push_back({static_cast<int>(buttons.size()), label, buttons.empty(), false});
    // Cancel shares its id with a closed box, so the game cannot tell the two apart.
    if (!dialog.cancel.empty())
        buttons.push_back({kDismissed, dialog.cancel, false, true});
    const std::optional<int> chosen = askInGameDialog(dialog.title, dialog.message, buttons);
    if (!chosen) {
        // With no display there is nobody to answer, and the game would wait for ever.
        std::cerr << dialog.title << ": " << dialog.message << '\n';
        return loop().quit(EXIT_FAILURE);
    }
    // A negative id means dismissed; any other is an index into the labels, which holds only while
    // the ids above are given out in order.
    answer(*chosen < 0 ? std::nullopt : std::optional(dialog.buttons.at(static_cast<std::size_t>(*chosen))));
}

} // namespace zanderly::platform
