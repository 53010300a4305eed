#pragma once

#include "shell/PopupArguments.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupWindow.h"

namespace zanderly::ui {

/// How the popup of one name is made from a list of arguments.
struct PopupClass {
    static void enter(std::string_view name, PopupClass popupClass);
    static std::optional<PopupClass> find(std::string_view name);
    /// Every name entered, in alphabetical order.
    static std::vector<std::string> names();

    bool (*accepts)(const Value& arguments);
    Ref<PopupWindow> (*create)(const Value& arguments);
};

/// Enters a popup under its name, with the types of its constructor's parameters (see PopupArguments.h). Define one
/// in the popup's own source file, which then needs no header:
///
///     const PopupEntry<AnimalEscapePopup, WorldObject&, std::vector<Ref<Initializer>>> kEntry(
///         PopupEnum::ANIMAL_ESCAPE_POPUP);
template <class Popup, class... Parameters>
class PopupEntry {
public:
    explicit PopupEntry(std::string_view name) { enter(name, std::index_sequence_for<Parameters...>()); }

private:
    template <class T>
    using Parameter = shell::popup_arguments::Parameter<T>;

    template <std::size_t... kIndex>
    static void enter(std::string_view name, std::index_sequence<kIndex...>) {
        const auto accepts = [](const Value& arguments) {
            return arguments.size() <= sizeof...(Parameters) && (Parameter<Parameters>::fits(arguments[kIndex]) && ...);
        };
        const auto create = []([[maybe_unused]] const Value& arguments) -> Ref<PopupWindow> {
            return make<Popup>(Parameter<Parameters>::from(arguments[kIndex])...);
        };
        PopupClass::enter(name, {accepts, create});
    }
};

} // namespace zanderly::ui
