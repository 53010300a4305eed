/*
 * Makes the elements that screens share and returns them for the caller to place. Texts given by
 * number are looked up in the installed ToolkitContent and then take the same path as ready texts,
 * so the content must be installed before them, and the ToolkitContext before playerText().
 */
#include "gui/Elements.h"

#include "gui/ControlIds.h"
#include "gui/ToolkitContent.h"
#include "gui/ToolkitContext.h"
#include "gui/text/FontAtlasManager.h"
#include "gui/text/GUIUnicodeTextField.h"

namespace zanderly::gui {
namespace {

// One value serves every style and width given to button().
constexpr int kButtonCapWidth = 40;

} // namespace

Ref<GUIImage> asset(std::string_view name, ImageOptions options) {
    return GUIAssets::getAsset(name, std::move(options));
}

Ref<GUIImage> icon(std::string_view path, bool allowAlpha) {
    Ref<GUIImage> image = make<GUIImage>();
    GUIAssets::drawImage(*image, path, {.center = true, .allowAlpha = allowAlpha});
    return image;
}

Ref<GUITextField> label(int textNumber, std::string_view style, Size box, const TextParameters& parameters) {
    // The number is resolved once, here: the field receives the text and does not know its number.
    return label(ToolkitContent::installed()->text(textNumber), style, box, parameters);
}

Ref<GUITextField> label(std::string_view text, std::string_view style, Size box, const TextParameters& parameters) {
    return make<GUITextField>(style, box.width, box.height, text, parameters);
}

Ref<IText> playerText(std::string_view text, std::string_view style, Size box) {
    Ref<IText> field;
    // A single character that the atlas fonts lack moves the whole text to the device's font; one
    // field does not mix the two.
    if (ToolkitContext::installed()->fonts().containsUnsupportedCharacter(text))
        field = make<GUIUnicodeTextField>(style, box.width, box.height);
    else
        field = make<GUITextField>(style, box.width, box.height);
    // Both kinds are made without a text and take it here, literally, not through the constructor
    // that label() uses for localised texts.
    field->setLiteralText(text);
    return field;
}

Ref<GUITrigger> button(std::string_view style, int width, int textNumber, std::string_view textStyle) {
    return button(style, width, ToolkitContent::installed()->text(textNumber), textStyle);
}

Ref<GUITrigger> button(std::string_view style, int width, std::string_view text, std::string_view textStyle) {
    Ref<GUITrigger> trigger = make<GUITrigger>();
    // The style and the text field are set up before create(), and the text is put in after it.
    trigger->setExtendableStyle(style, kButtonCapWidth, width)
        .addTextField(textStyle, HAlign::Center, VAlign::Middle)
        .create()
        .setText(text);
    return trigger;
}

Ref<GUITrigger> closeButton() {
    Ref<GUITrigger> close = make<GUITrigger>();
    close->setStyle("trigger_rnd_red").setBackground("trigger_rnd_outlline_white_bkgd");
    // The id lets a tutorial step find the button on whichever screen carries it.
    close->setAsset("gui_icon_flat_cancel").create().containerId = ControlIds::CLOSE;
    return close;
}

Ref<GUITrigger> backButton() {
    Ref<GUITrigger> back = make<GUITrigger>();
    back->setStyle("trigger_sqr_green").setBackground("trigger_sqr_outlline_white_bigger_bkgd");
    // No containerId is set here, so a screen whose tutorial points at this button has to give it
    // one.
    back->setAsset("gui_icon_flat_back").create();
    return back;
}

} // namespace zanderly::gui
