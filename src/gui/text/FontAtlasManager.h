#pragma once

#include "base/Signal.h"
#include "base/Text.h"
#include "gui/text/TextUtil.h"

#include <set>

namespace zanderly::gui {

/// Loads the glyph atlases of the player's language, and knows what they can show.
class FontAtlasManager : public virtual Object {
public:
    /// Every live text field listens, and takes its style again.
    Signal<> fontsChanged;
    /// Filled and read through `TextUtil`.
    text::Map<TextStyle> styles;

    void setLanguage(std::string_view code);
    void unloadFontAtlas();

    bool useLatinCharset() const { return _useLatinCharset; }
    /// The language's own font if it has one, otherwise the given one.
    std::string getFontName(std::string_view sourceName = {}) const;

    /// Whether the text needs a `GUIUnicodeTextField`.
    bool containsUnsupportedCharacter(std::string_view text) const;
    /// Whether it has a character that the Latin atlases lack.
    static bool containsAsianCharacters(std::string_view text);

private:
    void loadAtlas(std::uint32_t textureId);

    std::set<std::uint32_t> _currentFontAtlases;
    std::string _languageCode;
    bool _useLatinCharset = true;
};

} // namespace zanderly::gui
