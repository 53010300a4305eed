#pragma once

#include "base/Bytes.h"

namespace zanderly::pack {

/// A rectangle of pixels somewhere on an endless grid, each 0xAARRGGBB with the colour premultiplied by the alpha.
struct Raster {
    /// All transparent.
    static Raster blank(int left, int top, int width, int height);
    /// Undoes `encode`.
    static Raster decode(ByteView bytes);

    // These count from the raster's own corner.
    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// The given rectangle of the grid; what lies outside this raster is transparent.
    Raster cut(int cutLeft, int cutTop, int cutWidth, int cutHeight) const;
    Raster grown(int margin) const { return cut(left - margin, top - margin, width + 2 * margin, height + 2 * margin); }
    /// Without the transparent rows and columns around it.
    Raster trimmed() const;
    /// Copies another raster to a place and repeats its edges around it, so that filtering sees no neighbour.
    void stamp(const Raster& other, int x, int y, int border);

    /// A form for the cache, quick to write and to read.
    Bytes encode() const;

    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

constexpr std::uint32_t alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}

} // namespace zanderly::pack
