#pragma once

#include "vexlin/Notifier.h"

namespace zanderly::vexlin {

class TextureResource;

/// Where a character lies in its font's atlas and how it sits on a line, in pixels at the font's base size.
struct Glyph {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int xoffset = 0;
    int yoffset = 0;
    int xadvance = 0;

    // Zero until the font is loaded.
    float uvLeft = 0;
    float uvTop = 0;
    float uvRight = 0;
    float uvBottom = 0;
};

/// What a `Text` is set in: metrics, and glyphs in one atlas. It sends `events::kFontLoaded` once it can be drawn.
class Font : public Notifier {
public:
    const std::string& name() const { return _name; }
    double lineHeight() const { return _lineHeight; }
    /// The font size that the metrics are given for.
    double baseSize() const { return _baseSize; }

    /// The glyph of a UTF-16 unit, or null.
    const Glyph* glyph(char16_t code) const {
        return code < _glyphNumbers.size() && _glyphNumbers[code] != kNoGlyph ? &_glyphs[_glyphNumbers[code]] : nullptr;
    }
    /// Empty until the font's file has been read.
    const Ref<TextureResource>& textureResource() const { return _textureResource; }

    /// Moves over to the texture that is now registered under the atlas's id.
    virtual void requestTexture() = 0;
    virtual bool isLoaded() const = 0;

protected:
    /// Replaces an earlier glyph of that code.
    void setGlyph(char16_t code, const Glyph& glyph);

    std::string _name;
    double _lineHeight = 0;
    double _baseSize = 1;
    std::vector<Glyph> _glyphs;
    Ref<TextureResource> _textureResource;

private:
    static constexpr std::uint32_t kNoGlyph = 0xFFFFFFFF;

    /// For each code, its place in `_glyphs`.
    std::vector<std::uint32_t> _glyphNumbers;
};

} // namespace zanderly::vexlin
