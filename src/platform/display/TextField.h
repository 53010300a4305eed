#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/text/TextEditor.h"
#include "platform/text/TextFormat.h"

#include <memory>

namespace zanderly::platform {

class TextLayout;

/// A text in a box, measured as soon as it is set, which the player can edit if it is made editable. Off the stage it
/// serves to rasterise text, with `drawInto`. Indices count code points.
class TextField : public DisplayObject {
public:
    TextField();

    /// When the player has changed the text.
    Signal<> changed;
    Signal<> focusLost;
    /// Each key that goes down while it has the focus, once that has had its effect on the text.
    Signal<const KeyboardEvent&> keyPressed;
    /// When the player typed or pasted more than the length limit lets in.
    Signal<> limitReached;

    std::string text() const;
    std::size_t length() const { return _editor.characters().size(); }
    /// The whole of a new text takes the field's format.
    void setText(std::string_view text);

    const TextFormat& format() const { return _format; }
    void setFormat(TextFormat format);
    /// Formats the characters from `begin` up to, but without, `end`, until the text changes.
    void setFormatRange(TextFormat format, std::size_t begin, std::size_t end = std::string::npos);

    /// What the text is aligned and wrapped in. It does not cut the text off; a scroll rectangle does.
    Size box() const { return _box; }
    void setBox(Size box);
    /// Makes the field as large as its text, holding on to that side of the box. A wrapping one keeps its width.
    void setAutoSize(std::optional<TextAlign> side) { change(_autoSize, side); }
    void setBackground(std::optional<std::uint32_t> color) { change(_background, color); }

    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wordWrap);
    bool isMultiline() const { return _editor.isMultiline(); }
    void setMultiline(bool multiline);
    bool isMasked() const { return _editor.isMasked(); }
    /// Shows a "*" for each character.
    void setMasked(bool masked);

    // The measures of an empty text are 0.
    double textWidth() const;
    double textHeight() const;
    double firstLineHeight() const;
    /// The cell of a character in the field's space, if there is such a character.
    std::optional<Rect> charBounds(std::size_t index) const;

    bool isEditable() const { return _isEditable; }
    void setEditable(bool editable) { change(_isEditable, editable); }
    // See `TextEditor`.
    void setMaxChars(std::size_t maxChars) { _editor.setMaxChars(maxChars); }
    void restrict(std::string_view characterSet) { _editor.restrict(characterSet); }
    /// What typing the text into the empty field would enter: the characters it allows, as many as fit.
    std::string typedForm(std::string_view typed) const;

    std::size_t caretIndex() const { return _editor.caret(); }
    void setSelection(std::size_t anchor, std::size_t caret);
    void selectAll() { setSelection(0, length()); }

protected:
    ~TextField() override;

    Rect contentBounds() const override;
    Rect paintedContent(const Matrix& toStage) const override;
    void drawContent(Canvas& canvas) const override;

private:
    friend class DisplayList;

    // What the display list tells the field that has the focus.
    void setFocused(bool focused);
    void blink(double seconds);
    void pointAt(Point onStage, bool selecting);
    void type(std::string_view typed);
    void press(const KeyboardEvent& key);

    void finishEdit(const std::u32string& before);
    void forgetLayout();
    const TextLayout& layout() const;
    Point textOrigin() const;
    Rect cellOf(std::size_t index) const;
    Rect caretBounds() const;

    TextEditor _editor;
    TextFormat _format;
    std::vector<FormatRange> _ranges;
    mutable std::unique_ptr<TextLayout> _layout;
    Size _box{100, 100};
    std::optional<TextAlign> _autoSize;
    std::optional<std::uint32_t> _background;
    double _secondsSinceEdit = 0;
    bool _wordWrap = false;
    bool _isEditable = false;
    bool _hasFocus = false;
    bool _isCaretLit = true;
};

} // namespace zanderly::platform
