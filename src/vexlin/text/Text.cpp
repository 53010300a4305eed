/*
 * Keeps a string, its font and its box, and has the layout redone from them on a change, so that
 * drawing and character queries only read finished offsets.
 */
#include "vexlin/text/Text.h"

#include "base/Text.h"
#include "vexlin/fonts/Font.h"
#include "vexlin/text/MaterialDistanceFieldOutline.h"

namespace zanderly::vexlin {

Text::Text(MaterialDistanceFieldOutline& material) : Renderable(RenderableType::Text), _material(material) {
    _hitmask.makeQuad();
}

void Text::setFont(Font& font) {
    _font = font;
    // Until the font has loaded its measures are not final, so the layout is done once the event
    // arrives.
    if (font.isLoaded())
        revalidate();
    else
        font.addSingleTimeListener(events::kFontLoaded, this, &Text::revalidate);
}

void Text::setMaterial(MaterialDistanceFieldOutline& material) {
    _material = material;
}

std::string Text::text() const {
    return text::fromUtf16(_text);
}

void Text::setText(std::string_view text) {
    _text = text::toUtf16(text);
    revalidate();
}

void Text::revalidate() {
    if (!_font)
        return;
    _layout.update(_text, *_font, _box);
    _hitmask.setRect({0, 0, _box.widthLimit, _box.heightLimit});
}

Point Text::offsetOf(std::size_t index) const {
    return index < _layout.offsets.size() ? _layout.offsets[index] : Point{};
}

Rect Text::getCharBoundaries(std::size_t index) const {
    const Point offset = offsetOf(index);
    // With a font, an index past the end makes `at` throw; without one, the result is an empty
    // rectangle.
    const Glyph* glyph = _font ? _font->glyph(_text.at(index)) : nullptr;
    if (!glyph)
        return {offset.x, offset.y, 0, 0};
    return {offset.x, offset.y, glyph->xadvance * _layout.glyphScale, glyph->height * _layout.glyphScale};
}

} // namespace zanderly::vexlin
