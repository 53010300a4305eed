#pragma once

#include "base/Geometry.h"
#include "platform/text/TextFormat.h"

#include <optional>
#include <span>
#include <vector>

struct _PangoLayout;

namespace zanderly::platform {

class Canvas;

/// Where a text's lines end.
struct LineBreaking {
    /// At the line breaks in the text; otherwise they show as blanks.
    bool multiline = true;
    /// Between words, to stay within this width.
    std::optional<double> wrapWidth;
};

/// A text in any script, set in lines and measured. Its widest line starts at x = 0, and indices count code points.
class TextLayout {
public:
    TextLayout(std::u32string_view characters, const TextFormat& format, std::span<const FormatRange> ranges = {},
               LineBreaking breaking = {});
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;
    ~TextLayout();

    /// An empty text has no width, and the height of one line.
    Size size() const { return _box.size(); }
    /// What the glyphs cover, which may stick out of the measured size.
    Rect inkBounds() const;
    int numLines() const;
    double firstLineHeight() const;

    /// The cell of a character; past the last one, a cell without width at the text's end.
    Rect charBounds(std::size_t index) const;
    /// The gap between characters that is nearest to a point.
    std::size_t caretIndexAt(Point point) const;

    void draw(Canvas& canvas, Point at) const;

private:
    void setText(std::u32string_view characters, bool multiline);
    void setFormats(const TextFormat& format, std::span<const FormatRange> ranges);
    int byteOffset(std::size_t index) const;

    _PangoLayout* _layout;
    /// Where each character starts in the UTF-8 text, and then where that ends.
    std::vector<int> _byteOffsets;
    Rect _box;
};

} // namespace zanderly::platform
