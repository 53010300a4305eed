/*
 * Stores glyphs packed in order of arrival, behind a table that is indexed by code and grows to
 * the highest code set.
 */
#include "vexlin/fonts/Font.h"

namespace zanderly::vexlin {

void Font::setGlyph(char16_t code, const Glyph& glyph) {
    if (code >= _glyphNumbers.size())
        _glyphNumbers.resize(code + 1u, kNoGlyph);
    // A code that is known keeps its place, and its glyph is overwritten there.
    if (_glyphNumbers[code] == kNoGlyph) {
        _glyphNumbers[code] = static_cast<std::uint32_t>(_glyphs.size());
        _glyphs.emplace_back();
    }
    _glyphs[_glyphNumbers[code]] = glyph;
}

} // namespace zanderly::vexlin
