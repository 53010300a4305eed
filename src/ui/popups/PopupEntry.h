#pragma once

#include "shell/PopupArguments.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupWindow.h"

namespace zanderly::ui {

class HudElement;

/// A button of its own on the HUD that opens a popup: an element under its id in `HudElementIds.h`, which is also the
/// id of its row in "hud_elements", pinned to the stage at `anchor` (as shares of the stage). Made with `hudButton`.
struct HudButton {
    static void enter(std::string_view popup, HudButton button);
    /// The button that opens that popup, if its entry put one on the HUD.
    static std::optional<HudButton> of(std::string_view popup);

    std::string_view element;
    Point anchor;
    Ref<HudElement> (*create)();
};

/// The button of an `Element`, which calls `openPopup` when tapped.
template <class Element>
HudButton hudButton(std::string_view element, Point anchor) {
    return {element, anchor, []() -> Ref<HudElement> { return make<Element>(); }};
}

/// How the popup of one name is made from a list of arguments.
struct PopupClass {
    static void enter(std::string_view name, PopupClass popupClass);
    static std::optional<PopupClass> find(std::string_view name);
    /// Every name entered, in alphabetical order.
    static std::vector<std::string> names();

    bool (*accepts)(const Value& arguments);
    Ref<PopupWindow> (*create)(const Value& arguments);
};

/// Enters a popup under its name, with the types of its constructor's parameters (see PopupArguments.h), and what
/// opens it besides the code that asks for it by name: a button of its own on the HUD. Define one in the popup's own
/// source file, which then needs no header:
///
///     const PopupEntry<AnimalEscapePopup, WorldObject&, std::vector<Ref<Initializer>>> kEntry(
///         PopupEnum::ANIMAL_ESCAPE_POPUP);
///     const PopupEntry<SettingsPopup> kEntry(
///         PopupEnum::SETTINGS_POPUP, hudButton<HudSettings>(HudElementIds::HUD_SETTINGS, HudElement::BOTTOM_RIGHT));
///
/// The HUD makes the buttons, the screen sweep opens each popup by its button, and the monkey excuses the popup
/// wherever it excuses the button.
template <class Popup, class... Parameters>
class PopupEntry {
public:
    explicit PopupEntry(std::string_view name) { enter(name, std::index_sequence_for<Parameters...>()); }
    PopupEntry(std::string_view name, HudButton button) : PopupEntry(name) { HudButton::enter(name, button); }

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
