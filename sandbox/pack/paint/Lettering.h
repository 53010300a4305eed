#pragma once

#include "sandbox/pack/paint/Canvas.h"

namespace zanderly::pack {

inline constexpr std::string_view kUsualFont = "Quicksand Bold";

/// One line of text in a font such as "Quicksand Bold".
struct Lettering {
    /// Adds the outlines to the canvas's path, the baseline starting at the origin. Answers the pen's advance.
    double trace(const Canvas& canvas) const;

    std::string text;
    std::string font{kUsualFont};
    double size = 0;
};

/// A colour emoji at the size at which the font holds it, trimmed. Empty if the font lacks it.
Raster drawEmoji(const std::string& emoji);

} // namespace zanderly::pack
