/*
 * Cuts, trims, stamps and stores pixel rectangles that know their place on a common grid. Cutting
 * is the base of the others: trimming finds the bounds of the visible pixels and cuts to them, and
 * growing cuts a larger rectangle. The cache form is a header of four numbers followed by the
 * pixels as a zlib stream, and decoding checks both before it fills a raster.
 */
#include "sandbox/pack/paint/Raster.h"

#include "base/Compression.h"
#include "sandbox/pack/paint/Png.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace zanderly::pack {

namespace {

using Header = std::array<int, 4>;
constexpr std::size_t kPixelSize = sizeof(std::uint32_t);

} // namespace

Raster Raster::blank(int left, int top, int width, int height) {
    // Widened before multiplying, so that the product is not computed as an int.
    return {left, top, width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
}

Raster Raster::cut(int cutLeft, int cutTop, int cutWidth, int cutHeight) const {
    Raster result = blank(cutLeft, cutTop, cutWidth, cutHeight);
    // The overlap is worked out in grid coordinates, and a count of 0 or less means there is none.
    // A raster from 10 to 15 cut from 12 to 18 copies 3 pixels, from its column 2 to the result's
    // column 0.
    const int from = std::max(left, cutLeft);
    const int count = std::min(left + width, cutLeft + cutWidth) - from;
    const int bottom = std::min(top + height, cutTop + cutHeight);
    for (int y = std::max(top, cutTop); count > 0 && y < bottom; ++y)
        std::copy_n(pixels.begin() + (y - top) * width + from - left, count, &result.at(from - cutLeft, y - cutTop));
    return result;
}

Raster Raster::trimmed() const {
    // These start inside out, so a raster without a visible pixel is known by maxX staying at -1.
    int minX = width, minY = height, maxX = -1, maxY = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (alphaOf(at(x, y)) == 0)
                continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = y;
        }
    }
    return maxX < 0 ? Raster{} : cut(left + minX, top + minY, maxX - minX + 1, maxY - minY + 1);
}

void Raster::stamp(const Raster& other, int x, int y, int border) {
    if (other.pixels.empty())
        return;
    for (int row = -border; row < other.height + border; ++row) {
        // Rows beyond the top or bottom reuse the nearest real one, and the corners thereby repeat
        // the corner pixel. Nothing is clipped: the place with its border must lie within this
        // raster.
        const auto source = other.pixels.begin() + std::clamp(row, 0, other.height - 1) * other.width;
        std::uint32_t* target = std::fill_n(&at(x - border, y + row), border, source[0]);
        target = std::copy_n(source, other.width, target);
        std::fill_n(target, border, source[other.width - 1]);
    }
}

Bytes Raster::encode() const {
    // The numbers and the pixels are stored in the machine's own byte order, so the bytes are only
    // good for machines that share it.
    const Header header{left, top, width, height};
    Bytes bytes(sizeof header);
    std::memcpy(bytes.data(), header.data(), sizeof header);
    const Bytes body =
        deflateQuickly({reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size() * kPixelSize});
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

Raster Raster::decode(ByteView bytes) {
    Header header;
    if (bytes.size() < sizeof header)
        throw DecodeError("A cached picture is cut short");
    std::memcpy(header.data(), bytes.data(), sizeof header);
    const Bytes body = compression::inflate(bytes.subspan(sizeof header), compression::Format::Zlib);
    // The copy below relies on this: it writes as many bytes as were inflated.
    if (body.size() != static_cast<std::size_t>(header[2]) * header[3] * kPixelSize)
        throw DecodeError("A cached picture has the wrong size");
    Raster raster = blank(header[0], header[1], header[2], header[3]);
    std::ranges::copy(body, reinterpret_cast<std::uint8_t*>(raster.pixels.data()));
    return raster;
}

} // namespace zanderly::pack
