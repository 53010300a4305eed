/*
 * Formats, fits and edits a text field of the display list in a named style. `setText` runs the
 * markup, takes the bold markers out, shrinks the font until the text fits and then gives the
 * marked ranges their own format. In input mode, Enter or a loss of focus dispatches `edited`,
 * while Escape leaves without it.
 */
#include "gui/text/StageTextField.h"

#include "base/Text.h"
#include "gui/text/TextUtil.h"
#include "platform/InputEvents.h"
#include "platform/display/DisplayList.h"

namespace zanderly::gui {
namespace {

/// Tried where the device lacks a style's own family.
constexpr std::string_view kRoundedFamily = "Quicksand";
constexpr std::string_view kBoldStyle = "hint_1_blue";
constexpr double kOutlineStrength = 8;

/// Takes the "%b" markers out, and answers the places where they stood.
std::vector<std::size_t> extractBoldMarkers(std::u32string& text) {
    std::vector<std::size_t> places;
    for (std::size_t at = 0; at + 1 < text.size();) {
        // A capital B counts too, since a style in capitals has turned "%b" into "%B" before this
        // runs.
        if (text[at] == '%' && (text[at + 1] == 'b' || text[at + 1] == 'B')) {
            text.erase(at, 2);
            // The position stays after an erase, as the next character has moved here. "a%bcd%be"
            // becomes "acde" with the places 1 and 3, which enclose "cd".
            places.push_back(at);
        } else {
            ++at;
        }
    }
    return places;
}

platform::TextAlign textAlignNamed(std::string_view justify) {
    // The cast needs both enums to keep their values in the same order.
    return static_cast<platform::TextAlign>(markup::alignmentNamed(justify));
}

} // namespace

platform::TextFormat getTextFormat(std::string_view style) {
    const TextStyle& look = TextUtil::getTextStyle(style);
    return {.font = text::format("{},{}", look.font, kRoundedFamily),
            .size = look.size,
            .color = look.color,
            .bold = true,
            .align = textAlignNamed(look.align)};
}

StageTextField::StageTextField(std::string_view style, Size box, std::string_view text,
                               const TextParameters& parameters) {
    setPointerEnabled(false);
    setMultiline(true);
    setWordWrap(true);
    // The box and the style come before the text, which is fitted to the one and takes its letter
    // case from the other.
    setBox(box);
    setStyle(style);
    setText(text, parameters);
}

void StageTextField::setStyle(std::string_view style) {
    _style = std::string(style);
    setFormat(getTextFormat(_style));
    if (const auto& outline = TextUtil::getTextStyle(_style).outline)
        setGlow(platform::Glow{.color = outline->color, .blur = outline->blurX, .strength = kOutlineStrength});
    else
        setGlow(std::nullopt);
}

void StageTextField::setText(std::string_view text, const TextParameters& parameters) {
    std::u32string shown = text::toCodePoints(markup::inCaseOfStyle(markup::fillParameters(text, parameters), _style));
    const std::vector<std::size_t> markers = extractBoldMarkers(shown);
    TextField::setText(text::fromCodePoints(shown));
    scaleText();
    // Markers count in pairs: with three of them, the last one opens no range.
    for (std::size_t opening = 0; opening + 1 < markers.size(); opening += 2)
        setFormatRange(getTextFormat(kBoldStyle), markers[opening], markers[opening + 1]);
    updated.dispatch();
}

void StageTextField::scaleText() {
    platform::TextFormat smaller = format();
    while (smaller.size > 1 && (textHeight() > box().height || textWidth() > box().width)) {
        --smaller.size;
        setFormat(smaller);
    }
}

void StageTextField::setTextBehaviour(std::string_view justify) {
    platform::TextFormat aligned = format();
    aligned.align = textAlignNamed(justify);
    setFormat(aligned);
}

void StageTextField::updateDimensions(Size box) {
    setBox(box);
    // Brings back the style's full size, as `scaleText` only shrinks; otherwise a larger box would
    // keep the small letters.
    setStyle(_style);
    scaleText();
}

void StageTextField::switchToInputMode() {
    // A second call would otherwise add the listeners twice.
    if (isEditable())
        return;
    setEditable(true);
    setMultiline(false);
    selectAll();
    focusLost.add(this, [this] { edited.dispatch(); });
    keyPressed.add(this, &StageTextField::onKeyPressed);
}

void StageTextField::switchToDisplayMode() {
    setEditable(false);
    setMultiline(true);
    focusLost.removeOwner(this);
    keyPressed.removeOwner(this);
    // Comes after the listeners are gone, so that giving up the focus does not dispatch `edited`
    // again after Enter, or at all after Escape.
    platform::displayList().setFocus(nullptr);
}

void StageTextField::forceFocus() {
    platform::displayList().setFocus(this);
    selectAll();
}

void StageTextField::onKeyPressed(const platform::KeyboardEvent& key) {
    if (key.keyCode == platform::KeyCode::Enter)
        edited.dispatch();
    if (key.keyCode == platform::KeyCode::Enter || key.keyCode == platform::KeyCode::Escape)
        switchToDisplayMode();
}

} // namespace zanderly::gui
