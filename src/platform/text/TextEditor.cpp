/*
 * Edits a text of code points through a selection, the stretch between `_anchor` and `_caret` in
 * either order. Typing, pasting and Enter go through `type`, which filters and measures the
 * characters; these and the erasing keys end in `replaceSelection`. `select` clamps both ends to
 * the text, so callers may pass an index past its end.
 */
#include "platform/text/TextEditor.h"

#include "base/Text.h"
#include "platform/Stage.h"
#include "platform/Window.h"

#include <algorithm>

namespace zanderly::platform {
namespace {

constexpr char32_t kDelete = 0x7F;

std::size_t unitsIn(std::u32string_view characters) {
    return text::utf16Length(text::fromCodePoints(characters));
}

} // namespace

void TextEditor::setCharacters(std::u32string characters) {
    _characters = std::move(characters);
    // Selecting again clamps both ends to the new text: a caret at 5 moves to 2 when the text
    // becomes "hi".
    select(_anchor, _caret);
}

void TextEditor::select(std::size_t anchor, std::size_t caret) {
    _anchor = std::min(anchor, _characters.size());
    _caret = std::min(caret, _characters.size());
}

void TextEditor::restrict(std::string_view characterSet) {
    const std::u32string set = text::toCodePoints(characterSet);
    std::size_t at = 0;
    const auto take = [&] {
        if (set[at] == U'\\' && at + 1 < set.size())
            ++at;
        return set[at++];
    };

    _ranges.clear();
    // Characters that no range holds are allowed only if the set opens with "^". In "^0-9^5" the
    // digits are forbidden, 5 is allowed again by its later range, and "a", which is in no range,
    // passes.
    _allowsOthers = set.starts_with(U'^');
    for (bool allowing = true; at < set.size();) {
        if (set[at] == U'^') {
            allowing = !allowing;
            ++at;
            continue;
        }
        const char32_t first = take();
        // A "-" that ends the set has nothing to span to, so it stands for itself.
        const bool isRange = at + 1 < set.size() && set[at] == U'-';
        at += isRange ? 1 : 0;
        _ranges.push_back({first, isRange ? take() : first, allowing});
    }
}

bool TextEditor::allows(char32_t character) const {
    if (character < U' ' || character == kDelete)
        return character == U'\n' && _isMultiline;
    const auto range = std::find_if(_ranges.rbegin(), _ranges.rend(), [character](const Range& candidate) {
        return character >= candidate.first && character <= candidate.last;
    });
    return range == _ranges.rend() ? _allowsOthers : range->isAllowed;
}

std::u32string TextEditor::admitted(char32_t character) const {
    const std::string typed = text::fromCodePoints({&character, 1});
    // The typed form comes first, so case changes only when it must: under "A-Z" an "a" becomes
    // "A". A form of more than one character is passed over.
    for (const std::string& form : {typed, text::toUpper(typed), text::toLower(typed)}) {
        if (std::u32string candidate = text::toCodePoints(form); candidate.size() == 1 && allows(candidate.front()))
            return candidate;
    }
    return {};
}

void TextEditor::type(std::string_view typed) {
    const std::u32string_view present = _characters;
    // Counts what stays once the selection is gone. With a limit of 5 and "bc" selected in "abcd",
    // 2 units stay, so "xyzw" is cut after "z" and the text becomes "axyzd".
    std::size_t length = unitsIn(present.substr(0, selectionBegin())) + unitsIn(present.substr(selectionEnd()));
    std::u32string accepted;
    for (const char32_t character : text::toCodePoints(typed)) {
        const std::u32string next = admitted(character);
        length += unitsIn(next);
        if (_maxChars > 0 && length > _maxChars) {
            _cutShort = true;
            break;
        }
        accepted += next;
    }
    if (!accepted.empty())
        replaceSelection(accepted);
}

void TextEditor::press(const KeyboardEvent& key) {
    const bool selecting = key.modifiers.shift;
    // Without Shift, Left and Right drop a selection by going to its near end, and take no step
    // beyond it.
    const bool collapses = _anchor != _caret && !selecting;
    const std::size_t before = _caret > 0 ? _caret - 1 : 0;
    switch (key.keyCode) {
    case KeyCode::Left: return moveTo(collapses ? selectionBegin() : before, selecting);
    case KeyCode::Right: return moveTo(collapses ? selectionEnd() : _caret + 1, selecting);
    case KeyCode::Home: return moveTo(0, selecting);
    case KeyCode::End: return moveTo(_characters.size(), selecting);
    case KeyCode::Backspace: return eraseSelectionOr(before);
    case KeyCode::Delete: return eraseSelectionOr(_caret + 1);
    case KeyCode::Enter: return type("\n");
    default:
        if ((key.modifiers.ctrl || key.modifiers.command) && !key.modifiers.alt)
            pressShortcut(key);
    }
}

void TextEditor::pressShortcut(const KeyboardEvent& key) {
    if (key.keyCode == KeyCode::A)
        selectAll();
    if (key.keyCode == KeyCode::V)
        type(stage().window().clipboardText());
    if (key.keyCode == KeyCode::C || key.keyCode == KeyCode::X)
        copySelection();
    // A masked text is not copied, so cutting must not erase it either.
    if (key.keyCode == KeyCode::X && !_isMasked)
        replaceSelection({});
}

void TextEditor::copySelection() const {
    const std::u32string selected = _characters.substr(selectionBegin(), selectionEnd() - selectionBegin());
    if (!_isMasked && !selected.empty())
        stage().window().setClipboardText(text::fromCodePoints(selected));
}

void TextEditor::moveTo(std::size_t index, bool selecting) {
    select(selecting ? _anchor : index, index);
}

void TextEditor::eraseSelectionOr(std::size_t neighbour) {
    // With nothing selected, the neighbour is selected and then erased. Backspace at the start and
    // Delete at the end select nothing, and so erase nothing.
    if (_anchor == _caret)
        select(_caret, neighbour);
    replaceSelection({});
}

void TextEditor::replaceSelection(std::u32string_view replacement) {
    const std::size_t begin = selectionBegin();
    _characters.replace(begin, selectionEnd() - begin, replacement);
    moveTo(begin + replacement.size(), false);
}

} // namespace zanderly::platform
