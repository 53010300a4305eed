/*
 * Hands a styled text to the device's text engine through one native text, which joins the node in
 * the constructor and is removed and disposed of in `dispose`. Texts have their parameters filled
 * and take the letter case of the style on the way. `applyStyle` and `applyBox` push the style
 * name and the box kept in the base class to the native text, so a new value must be stored before
 * they are called.
 */
#include "gui/text/GUIUnicodeTextField.h"

#include "base/Text.h"
#include "gui/ToolkitContext.h"
#include "gui/text/TextUtil.h"
#include "vexlin/Device.h"
#include "vexlin/materials/MaterialManager.h"
#include "vexlin/text/NativeText.h"

namespace zanderly::gui {
namespace {

// A narrow, strong glow makes a hard outline.
constexpr double kOutlineBlur = 1.5;
constexpr double kOutlineStrength = 16;

} // namespace

GUIUnicodeTextField::GUIUnicodeTextField(std::string_view style, double width, double height, std::string_view text,
                                         const TextParameters& parameters)
    : IText(style, {width, height}),
      _nativeText(
          make<vexlin::NativeText>(ToolkitContext::installed()->device(),
                                   ToolkitContext::installed()->device().materialMgr().materialBasicAlphaDefault())) {
    node().addRenderable(*_nativeText);
    _nativeText->setHorizontalAlignment(forRenderer(HAlign::Center));
    _nativeText->setDownscaleToViewSize(true);
    // The style goes on before the text. Both calls are non-virtual, as a virtual call in a
    // constructor would not reach a subclass's override.
    applyStyle();
    show(text, parameters);
}

void GUIUnicodeTextField::setText(std::string_view text, const TextParameters& parameters) {
    show(text, parameters);
}

void GUIUnicodeTextField::show(std::string_view text, const TextParameters& parameters) {
    // Escapes are read before the parameters go in, so escapes in a parameter's value stay as they
    // are.
    const std::string filled = markup::fillParameters(text::formatEscapedCharacters(text), parameters);
    _nativeText->setText(markup::inCaseOfStyle(filled, _styleName));
}

void GUIUnicodeTextField::setLiteralText(std::string_view text) {
    // Markers and escapes stay as they stand, but a style in capitals still turns the text to
    // capitals.
    _nativeText->setText(markup::inCaseOfStyle(std::string(text), _styleName));
}

std::string GUIUnicodeTextField::getText() const {
    return _nativeText->text();
}

void GUIUnicodeTextField::setStyle(std::string_view style) {
    _styleName = std::string(style);
    applyStyle();
}

void GUIUnicodeTextField::applyStyle() {
    const TextStyle& style = TextUtil::getTextStyle(_styleName);
    _nativeText->setColor(style.color);
    _nativeText->setFontSize(style.size);
    applyBox();
    // The filter is set in both cases, so a style without an outline clears the glow of the one
    // before.
    if (style.outline)
        _nativeText->setFilter(
            platform::Glow{.color = style.outline->color, .blur = kOutlineBlur, .strength = kOutlineStrength});
    else
        _nativeText->setFilter(std::nullopt);
}

void GUIUnicodeTextField::applyBox() {
    _nativeText->setViewWidth(_box.width);
    _nativeText->setViewHeight(_box.height);
    // Last, so that the bounds take in both new sizes.
    _nativeText->updateBounds();
}

void GUIUnicodeTextField::setTextBehaviour(std::string_view justify) {
    setHAlign(markup::alignmentNamed(justify));
}

void GUIUnicodeTextField::setHAlign(HAlign align) {
    _nativeText->setHorizontalAlignment(forRenderer(align));
}

void GUIUnicodeTextField::setVAlign(VAlign align) {
    _nativeText->setVerticalAlignment(forRenderer(align));
}

void GUIUnicodeTextField::setMultiline(bool multiline) {
    _nativeText->setMultiline(multiline);
}

void GUIUnicodeTextField::updateDimensions(int width, int height) {
    _box = {static_cast<double>(width), static_cast<double>(height)};
    applyBox();
}

double GUIUnicodeTextField::getProperTextWidth() const {
    return _nativeText->textWidth();
}

void GUIUnicodeTextField::dispose() {
    node().removeRenderable(*_nativeText);
    _nativeText->dispose();
    IText::dispose();
}

} // namespace zanderly::gui
