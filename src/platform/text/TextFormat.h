#pragma once

#include <cstdint>
#include <string>

namespace zanderly::platform {

enum class TextAlign { Left, Center, Right };

/// How much of the spare width lies to the left of what is aligned.
constexpr double leadingShare(TextAlign align) {
    return static_cast<int>(align) / 2.0;
}

/// The look of some characters.
struct TextFormat {
    /// A family, or several with commas between. What they lack comes from any font of the system.
    std::string font;
    /// In pixels.
    double size = 12;
    /// 0xRRGGBB; higher bits are ignored.
    std::uint32_t color = 0;
    bool bold = false;
    TextAlign align = TextAlign::Left;

    bool operator==(const TextFormat&) const = default;
};

/// Characters that differ from the rest of their text in anything but the alignment. Indices count code points.
struct FormatRange {
    TextFormat format;
    std::size_t begin = 0;
    std::size_t end = 0;
};

} // namespace zanderly::platform
