/*
 * Keeps two registries by popup name: how to make each popup, and which HUD button opens it.
 * PopupEntry objects fill them while static objects are constructed, and lookups answer copies, or
 * nothing for an unknown name.
 */
#include "ui/popups/PopupEntry.h"

#include "base/Text.h"

#include <algorithm>

namespace zanderly::ui {
namespace {

/// Filled before the program starts, and only read afterwards.
text::Map<PopupClass>& popupClasses() {
    // Being local to the function, the map is built on first use, so entries in other source files
    // can be constructed in any order.
    static text::Map<PopupClass> classes;
    return classes;
}

/// The same for the HUD's buttons, by the popup that each opens.
text::Map<HudButton>& hudButtons() {
    static text::Map<HudButton> buttons;
    return buttons;
}

} // namespace

void PopupClass::enter(std::string_view name, PopupClass popupClass) {
    // emplace keeps the first entry, so a second one under the same name has no effect.
    popupClasses().emplace(name, popupClass);
}

std::optional<PopupClass> PopupClass::find(std::string_view name) {
    const auto found = popupClasses().find(name);
    return found == popupClasses().end() ? std::nullopt : std::optional(found->second);
}

void HudButton::enter(std::string_view popup, HudButton button) {
    hudButtons().emplace(popup, button);
}

std::optional<HudButton> HudButton::of(std::string_view popup) {
    const auto found = hudButtons().find(popup);
    return found == hudButtons().end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> PopupClass::names() {
    std::vector<std::string> names;
    names.reserve(popupClasses().size());
    for (const auto& [name, popupClass] : popupClasses())
        names.push_back(name);
    std::ranges::sort(names);
    return names;
}

} // namespace zanderly::ui
