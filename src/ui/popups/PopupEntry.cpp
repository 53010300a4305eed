#include "ui/popups/PopupEntry.h"

#include "base/Text.h"

namespace zanderly::ui {
namespace {

/// Filled before the program starts, and only read afterwards.
text::Map<PopupClass>& popupClasses() {
    static text::Map<PopupClass> classes;
    return classes;
}

} // namespace

void PopupClass::enter(std::string_view name, PopupClass popupClass) {
    popupClasses().emplace(name, popupClass);
}

std::optional<PopupClass> PopupClass::find(std::string_view name) {
    const auto found = popupClasses().find(name);
    return found == popupClasses().end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> PopupClass::names() {
    std::vector<std::string> all;
    for (const auto& [name, popupClass] : popupClasses())
        all.push_back(name);
    return all;
}

} // namespace zanderly::ui
