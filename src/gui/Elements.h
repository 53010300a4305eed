#pragma once

#include "gui/GUIUtil.h"
#include "gui/buttons/GUITrigger.h"
#include "gui/images/GUIAssets.h"
#include "gui/text/GUITextField.h"

/// Short ways to the elements that most screens are made of.
///
///     add(asset("window_paper"));
///     add(label(TextIds::SETTINGS, "vignette_50", kTitleBox), kTitleAt);
///     add(button("button_green", kButtonWidth, TextIds::OK), kButtonAt)->tapped.add(this, &Greeting::close);
namespace zanderly::gui {

/// A picture of the screens' own art, placed by its atlas offset.
Ref<GUIImage> asset(std::string_view name, ImageOptions options = {});

/// The picture that content names by path or web address, centred on its position.
Ref<GUIImage> icon(std::string_view path, bool allowAlpha = false);

/// The localised text of that number, in a box whose top left corner is the element's position.
Ref<GUITextField> label(int textNumber, std::string_view style, Size box, const TextParameters& parameters = {});
Ref<GUITextField> label(std::string_view text, std::string_view style, Size box, const TextParameters& parameters = {});

/// A text that a player wrote, letter for letter: in the atlas fonts if they can show it, otherwise in the device's.
Ref<IText> playerText(std::string_view text, std::string_view style, Size box);

/// A three-piece button with a localised label in its middle.
Ref<GUITrigger> button(std::string_view style, int width, int textNumber, std::string_view textStyle = "buttons_40");
Ref<GUITrigger> button(std::string_view style, int width, std::string_view text,
                       std::string_view textStyle = "buttons_40");

/// The round red cross, which tutorials know as "close".
Ref<GUITrigger> closeButton();
/// The square green chevron that leads from a panel's second face back to its first.
Ref<GUITrigger> backButton();
/// Where a full-screen view (a popup, a hero tip) puts its close button, from the middle of the screen's right edge,
/// whatever the view's width: over the HUD's level ring, so that a tip over a popup covers the popup's own.
inline constexpr Point kCloseButtonAt{-119, -672};

} // namespace zanderly::gui
