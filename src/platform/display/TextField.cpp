/*
 * Joins a text editor, which holds characters and selection, to a layout that measures and draws
 * them. The layout is built when first asked for and dropped whenever something it was built from
 * changes. Typing and key presses end in one shared step, which compares the text with its former
 * state and tells the listeners. Positions from the layout are shifted by the text's origin to
 * reach the field's space.
 */
#include "platform/display/TextField.h"

#include "base/Text.h"
#include "platform/InputEvents.h"
#include "platform/image/Canvas.h"
#include "platform/text/TextLayout.h"

#include <cmath>

namespace zanderly::platform {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr double kCaretWidthPerSize = 0.06;
constexpr Paint kSelectionPaint{.color = 0x4A90E2, .alpha = 0.45};

} // namespace

TextField::TextField() = default;

TextField::~TextField() = default;

std::string TextField::text() const {
    return text::fromCodePoints(_editor.characters());
}

std::string TextField::typedForm(std::string_view typed) const {
    // A copy keeps the editor's restrictions, so the trial follows them without touching the real
    // text.
    TextEditor empty = _editor;
    empty.setCharacters({});
    empty.type(typed);
    return text::fromCodePoints(empty.characters());
}

void TextField::setText(std::string_view text) {
    std::u32string characters = text::toCodePoints(text);
    // The same text still goes on if ranges are set, because setting a text also drops its range
    // formats.
    if (characters == _editor.characters() && _ranges.empty())
        return;
    _editor.setCharacters(std::move(characters));
    _ranges.clear();
    forgetLayout();
}

void TextField::setFormat(TextFormat format) {
    _format = std::move(format);
    forgetLayout();
}

void TextField::setFormatRange(TextFormat format, std::size_t begin, std::size_t end) {
    _ranges.push_back({std::move(format), begin, end});
    forgetLayout();
}

void TextField::setBox(Size box) {
    change(_box, box);
    // Without wrapping the lines do not depend on the box; alignment reads it afresh in the text's
    // origin.
    if (_wordWrap)
        forgetLayout();
}

void TextField::setWordWrap(bool wordWrap) {
    _wordWrap = wordWrap;
    forgetLayout();
}

void TextField::setMultiline(bool multiline) {
    _editor.setMultiline(multiline);
    forgetLayout();
}

void TextField::setMasked(bool masked) {
    _editor.setMasked(masked);
    forgetLayout();
}

double TextField::textWidth() const {
    return length() > 0 ? layout().size().width : 0;
}

double TextField::textHeight() const {
    return length() > 0 ? layout().size().height : 0;
}

double TextField::firstLineHeight() const {
    return length() > 0 ? layout().firstLineHeight() : 0;
}

std::optional<Rect> TextField::charBounds(std::size_t index) const {
    return index < length() ? std::optional(cellOf(index)) : std::nullopt;
}

void TextField::setSelection(std::size_t anchor, std::size_t caret) {
    _editor.select(anchor, caret);
    _secondsSinceEdit = 0;
    invalidate();
}

void TextField::setFocused(bool focused) {
    _secondsSinceEdit = 0;
    change(_hasFocus, focused);
}

void TextField::blink(double seconds) {
    _secondsSinceEdit += seconds;
    // Lit for the first half of each period: 1.3 seconds leaves 0.3 and is lit, 1.7 leaves 0.7 and
    // is dark.
    change(_isCaretLit, std::fmod(_secondsSinceEdit, kBlinkSeconds) < kBlinkSeconds / 2);
}

void TextField::pointAt(Point onStage, bool selecting) {
    const std::size_t index = layout().caretIndexAt(stageToLocal(onStage) - textOrigin());
    // Extending a selection keeps its anchor and moves the caret; a plain press puts both at the
    // same index.
    setSelection(selecting ? _editor.anchor() : index, index);
}

void TextField::type(std::string_view typed) {
    // Kept so that the shared last step can tell a real change from a key that only moved the
    // caret.
    const std::u32string before = _editor.characters();
    if (_isEditable)
        _editor.type(typed);
    finishEdit(before);
}

void TextField::press(const KeyboardEvent& key) {
    const std::u32string before = _editor.characters();
    if (_isEditable)
        _editor.press(key);
    finishEdit(before);
    keyPressed.dispatch(key);
}

void TextField::finishEdit(const std::u32string& before) {
    _secondsSinceEdit = 0;
    invalidate();
    // Taken before any listener runs, so that an edit made by a listener cannot alter the answer
    // for this one.
    const bool cutShort = _editor.takeCutShort();
    if (_editor.characters() != before) {
        // The ranges hold indices into the old text.
        _ranges.clear();
        forgetLayout();
        changed.dispatch();
    }
    if (cutShort)
        limitReached.dispatch();
}

void TextField::forgetLayout() {
    _layout.reset();
    invalidate();
}

const TextLayout& TextField::layout() const {
    if (!_layout) {
        LineBreaking breaking{.multiline = isMultiline()};
        if (_wordWrap && _box.width > 0)
            breaking.wrapWidth = _box.width;
        // One star for each character keeps the length, so caret and selection indices fit the
        // masked layout too.
        const std::u32string shown = isMasked() ? std::u32string(length(), U'*') : _editor.characters();
        _layout = std::make_unique<TextLayout>(shown, _format, _ranges, breaking);
    }
    return *_layout;
}

Point TextField::textOrigin() const {
    // Automatic size replaces the format's alignment, except in a wrapping field, whose width
    // stays the box's.
    const TextAlign side = _autoSize && !_wordWrap ? *_autoSize : _format.align;
    // With a share of 0.5, text 60 wide in a box of 100 starts at 20, and text 140 wide starts at
    // -20.
    return {(_box.width - layout().size().width) * leadingShare(side), 0};
}

Rect TextField::cellOf(std::size_t index) const {
    return layout().charBounds(index).translated(textOrigin());
}

Rect TextField::caretBounds() const {
    Rect caret = cellOf(_editor.caret());
    // Size 50 gives a caret 3 wide; size 12 would give 0.72 and is raised to 1.
    caret.width = std::max(1.0, _format.size * kCaretWidthPerSize);
    return caret;
}

Rect TextField::contentBounds() const {
    if (!_autoSize)
        return {0, 0, _box.width, _box.height};
    const Size size = layout().size();
    return _wordWrap ? Rect{0, 0, _box.width, size.height} : Rect{textOrigin().x, 0, size.width, size.height};
}

Rect TextField::paintedContent(const Matrix& toStage) const {
    Rect area = layout().inkBounds().translated(textOrigin());
    // The ink alone does not include the background, the selection or a caret standing past the
    // last character.
    if (_background || _hasFocus)
        area = area.united(contentBounds()).united(caretBounds());
    return toStage.transformBounds(area);
}

void TextField::drawContent(Canvas& canvas) const {
    if (_background)
        canvas.fillRect(contentBounds(), {.color = *_background});

    const bool isEditing = _hasFocus && _isEditable;
    Rect selection;
    // Outside editing the loop does not run, and the selection stays empty.
    for (std::size_t index = _editor.selectionBegin(); isEditing && index < _editor.selectionEnd(); ++index)
        selection = selection.united(cellOf(index));
    canvas.fillRect(selection, kSelectionPaint);

    layout().draw(canvas, textOrigin());
    // A selection takes the place of the caret.
    if (isEditing && _isCaretLit && selection.isEmpty())
        canvas.fillRect(caretBounds(), {.color = _format.color});
}

} // namespace zanderly::platform
