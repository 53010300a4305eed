/*
 * Builds a font from parsed JSON and finishes it when its atlas is there. Reading fills in the
 * metrics, the texture and the glyphs in pixels; the texture coordinates need the atlas's size, so
 * they are computed once it is loaded, at once or from the upload event. Only then does the font
 * count as loaded and tell its listeners.
 */
#include "vexlin/fonts/BitmapFont.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "vexlin/Device.h"
#include "vexlin/Log.h"
#include "vexlin/textures/TextureManager.h"

#include <cmath>

namespace zanderly::vexlin {

BitmapFont::BitmapFont(Device& device) : _device(device) {}

// A font that cannot be read never gets to wait for a texture, so it stays unloaded.
void BitmapFont::fromObject(const Value& object) {
    try {
        read(object);
    } catch (const std::runtime_error& error) {
        return Log::problem(text::format("BitmapFont: Font '{}': {}", object["name"].textOr(), error.what()));
    }
    awaitTexture();
}

void BitmapFont::read(const Value& object) {
    const double lineHeight = object["lineHeight"].toNumber();
    const double baseSize = object["base"].toNumber();
    // Checked before any member is written, so a file refused here leaves the font as it was.
    if (!std::isfinite(lineHeight) || !std::isfinite(baseSize) || baseSize <= 0 || !object["glyphs"].isList())
        throw DecodeError("The file is not a font");
    _name = object["name"].textOr();
    _lineHeight = lineHeight;
    _baseSize = baseSize;
    // Comes before the glyphs, so that an atlas id that makes this throw leaves none behind.
    _textureResource = _device->textureMgr().loadTexture(object["texture"].toUint32());

    // An entry lists the character code and then the first seven fields of `Glyph` in their
    // declared order. Codes outside 0 to 65535 are skipped, since the cast to `char16_t` would
    // wrap them onto other characters.
    for (const Value entry : object["glyphs"].items()) {
        const auto at = [&entry](int index) { return entry[index].toInt32(); };
        if (at(0) >= 0 && at(0) <= std::numeric_limits<char16_t>::max())
            setGlyph(static_cast<char16_t>(at(0)), {at(1), at(2), at(3), at(4), at(5), at(6), at(7)});
    }
}

void BitmapFont::requestTexture() {
    // Without a texture the file has not been read yet, and there is no atlas id to ask for.
    if (!_textureResource)
        return;
    const Ref<TextureResource> registered = _device->textureMgr().loadTexture(_textureResource->id());
    if (registered == _textureResource)
        return;
    // The old resource must lose its listener first, or a late upload of it would compute
    // coordinates from the new one.
    _textureResource->removeListeners(this);
    _textureResource = registered;

    // The old atlas was disposed before its first upload, which would have left the font unloaded for good.
    if (!_isLoaded)
        awaitTexture();
}

void BitmapFont::awaitTexture() {
    // An atlas that is loaded already needs no wait, and `events::kFontLoaded` then goes out
    // before this returns.
    if (_textureResource->isLoaded())
        calculateGlyphsUv();
    else
        _textureResource->addListener(events::kTextureUploaded, this, &BitmapFont::calculateGlyphsUv);
}

void BitmapFont::calculateGlyphsUv() {
    const double width = _textureResource->width();
    const double height = _textureResource->height();
    for (Glyph& each : _glyphs) {
        // As `double`, so that the divisions are not whole-number ones: a glyph at x 64, 32 wide,
        // in an atlas 256 wide runs from 0.25 to 0.375.
        const double left = each.x;
        const double top = each.y;
        each.uvLeft = static_cast<float>(left / width);
        each.uvTop = static_cast<float>(top / height);
        each.uvRight = static_cast<float>((left + each.width) / width);
        each.uvBottom = static_cast<float>((top + each.height) / height);
    }
    // Set before the dispatch, so that a listener asking `isLoaded` hears true.
    _isLoaded = true;
    dispatch(events::kFontLoaded);
}

} // namespace zanderly::vexlin
