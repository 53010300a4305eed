#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zanderly::platform {

struct KeyboardEvent;

/// A text with a caret and a selection, and the rules for typing into it. Indices count code points.
class TextEditor {
public:
    const std::u32string& characters() const { return _characters; }
    /// The limits hold only for what the player enters, not for this.
    void setCharacters(std::u32string characters);

    std::size_t caret() const { return _caret; }
    /// The end of the selection that stays where it is.
    std::size_t anchor() const { return _anchor; }
    std::size_t selectionBegin() const { return std::min(_anchor, _caret); }
    std::size_t selectionEnd() const { return std::max(_anchor, _caret); }
    void select(std::size_t anchor, std::size_t caret);
    void selectAll() { select(0, _characters.size()); }

    /// In UTF-16 units; 0 means no limit.
    void setMaxChars(std::size_t maxChars) { _maxChars = maxChars; }
    /// Characters and ranges, as "a-z 0-9?!". "^" switches between allowing and forbidding, and "\" takes the next
    /// character as it is. A letter that is allowed only in its other case is entered in that.
    void restrict(std::string_view characterSet);
    bool allows(char32_t character) const;

    bool isMasked() const { return _isMasked; }
    /// A masked text cannot be copied.
    void setMasked(bool masked) { _isMasked = masked; }
    bool isMultiline() const { return _isMultiline; }
    void setMultiline(bool multiline) { _isMultiline = multiline; }

    /// Replaces the selection by as much of the text as is allowed and fits.
    void type(std::string_view typed);
    /// Whether typing since the last call left something out for the length limit.
    bool takeCutShort() { return std::exchange(_cutShort, false); }
    /// Moves, deletes, selects or uses the clipboard, as the key asks.
    void press(const KeyboardEvent& key);

private:
    struct Range {
        char32_t first;
        char32_t last;
        bool isAllowed;
    };

    std::u32string admitted(char32_t character) const;
    void pressShortcut(const KeyboardEvent& key);
    void copySelection() const;
    void moveTo(std::size_t index, bool selecting);
    void eraseSelectionOr(std::size_t neighbour);
    void replaceSelection(std::u32string_view replacement);

    std::u32string _characters;
    std::size_t _anchor = 0;
    std::size_t _caret = 0;
    std::size_t _maxChars = 0;
    /// The last one that holds a character decides.
    std::vector<Range> _ranges;
    bool _allowsOthers = true;
    bool _isMasked = false;
    bool _isMultiline = false;
    bool _cutShort = false;
};

} // namespace zanderly::platform
