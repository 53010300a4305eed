#pragma once

#include "base/Geometry.h"
#include "base/Numbers.h"
#include "vexlin/text/Alignment.h"

#include <vector>

namespace zanderly::vexlin {

class Font;

/// The box that a text is set in, and how. A limit that is not set is NaN, which suits only a text that starts at the
/// top left and does not shrink.
struct TextBox {
    double fontSize = 1;
    double widthLimit = kNaN;
    double heightLimit = kNaN;
    Alignment horizontalAlignment = Alignment::Start;
    Alignment verticalAlignment = Alignment::Start;
    bool wordWrap = false;
    bool downscaleToLimits = false;
    bool upscaleToLimits = false;
};

/// Where the glyphs of a text go, in the text's own units.
struct TextLayout {
    /// Lays out anew: breaks the lines, shrinks the text to its box if asked, and aligns it there.
    void update(std::u16string_view text, const Font& font, const TextBox& box);

    /// For each UTF-16 unit, the top left of its glyph. One without a glyph lies where the pen stood.
    std::vector<Point> offsets;
    /// The units from here on found no room in a box without width, and are not drawn.
    std::size_t numPlaced = 0;
    /// From the font's pixels to the text's units.
    double glyphScale = 1;
    Rect bounds{0, 0, 1, 1};
    int numLines = 0;
};

inline constexpr char16_t kLineFeed = u'\n';

} // namespace zanderly::vexlin
