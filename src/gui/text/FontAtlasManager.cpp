/*
 * Picks the font and the glyph atlases for a language and judges whether a text can be drawn with
 * them. A language listed in `kOwnFonts` uses its single atlas and font name; any other uses the
 * two Latin atlases and the font names it is given. `setLanguage` loads the atlases before it
 * tells the listeners, and `unloadFontAtlas` disposes of everything loaded so far.
 */
#include "gui/text/FontAtlasManager.h"

#include "gui/ToolkitContext.h"
#include "vexlin/Device.h"
#include "vexlin/textures/TextureManager.h"

#include <algorithm>

namespace zanderly::gui {
namespace {

/// A language with a font and an atlas of its own.
struct OwnFont {
    std::string_view languageCode;
    std::string_view name;
    std::uint32_t textureId;
};

constexpr std::array kOwnFonts{OwnFont{"zh_zh", "ZH", 3}, OwnFont{"jp_jp", "JP", 4}, OwnFont{"ko_ko", "KO", 5}};
constexpr std::uint32_t kTextAtlas = 1;
constexpr std::uint32_t kHeadlineAtlas = 2;

constexpr char32_t kLastLatin1 = 0xFF;

struct CodeRange {
    char32_t first;
    char32_t last;
};

/// What the Latin atlases hold beyond Latin-1: Polish, Hungarian and French letters, Cyrillic, and a few signs.
constexpr CodeRange kSupportedExtendedLatinCharacters[] = {
    {0x0104, 0x0107}, {0x0118, 0x0119}, {0x0141, 0x0144}, {0x0151, 0x0153}, {0x015A, 0x015B}, {0x0178, 0x017C},
    {0x0400, 0x045F}, {0x2014, 0x2014}, {0x201C, 0x201D}, {0x20AC, 0x20AC}, {0x2248, 0x2248},
};

bool isInLatinAtlases(char32_t code) {
    // Both ends of a range are included: U+0141 and U+0144 are accepted, U+0145 is not.
    return code <= kLastLatin1 || std::ranges::any_of(kSupportedExtendedLatinCharacters, [code](CodeRange range) {
               return code >= range.first && code <= range.last;
           });
}

std::optional<OwnFont> ownFontOf(std::string_view languageCode) {
    const auto found = std::ranges::find(kOwnFonts, languageCode, &OwnFont::languageCode);
    return found == kOwnFonts.end() ? std::nullopt : std::optional(*found);
}

} // namespace

void FontAtlasManager::setLanguage(std::string_view code) {
    // Lower case matches the table's keys, so "KO_KO" finds "ko_ko".
    _languageCode = text::toLower(code);
    const std::optional<OwnFont> own = ownFontOf(_languageCode);
    _useLatinCharset = !own;
    if (own) {
        loadAtlas(own->textureId);
    } else {
        loadAtlas(kTextAtlas);
        loadAtlas(kHeadlineAtlas);
    }
    // Comes last, so that listeners asking for a font name or the charset get the new language's
    // answers. Atlases of an earlier language stay loaded until `unloadFontAtlas`.
    fontsChanged.dispatch();
}

void FontAtlasManager::loadAtlas(std::uint32_t textureId) {
    ToolkitContext::installed()->device().textureMgr().loadTexture(textureId);
    // A set, so an atlas loaded for several languages is disposed of once.
    _currentFontAtlases.insert(textureId);
}

void FontAtlasManager::unloadFontAtlas() {
    for (const std::uint32_t textureId : std::exchange(_currentFontAtlases, {}))
        ToolkitContext::installed()->device().textureMgr().disposeTexture(textureId);
}

std::string FontAtlasManager::getFontName(std::string_view sourceName) const {
    const std::optional<OwnFont> own = ownFontOf(_languageCode);
    return std::string(own ? own->name : sourceName);
}

bool FontAtlasManager::containsUnsupportedCharacter(std::string_view text) const {
    if (_useLatinCharset)
        return containsAsianCharacters(text);
    // With a font of its own, a language counts everything up to U+00FF as unsupported, so even
    // one space or digit makes this true. An empty text gives false in both modes.
    return std::ranges::any_of(text::toCodePoints(text), [](char32_t code) { return code <= kLastLatin1; });
}

bool FontAtlasManager::containsAsianCharacters(std::string_view text) {
    // Despite the name, anything outside the Latin atlases counts, such as the Greek letter
    // U+03B1.
    return !std::ranges::all_of(text::toCodePoints(text), isInLatinAtlases);
}

} // namespace zanderly::gui
