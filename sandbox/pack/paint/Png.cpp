/*
 * Writes a raster as a PNG file held in memory. The pixels are turned from premultiplied to
 * straight alpha and laid out as rows, packed into a single zlib stream and wrapped in a data
 * chunk between the header and the end chunk. The packing is also offered by itself, and the
 * raster's cache form uses it.
 */
#include "sandbox/pack/paint/Png.h"

#include "base/PngFormat.h"

#include <zlib.h>

#include <stdexcept>

namespace zanderly::pack {

namespace {

// Most significant byte first, as PNG stores its numbers, whatever the machine's own order.
void appendWord(Bytes& bytes, std::size_t word) {
    for (const int shift : {24, 16, 8, 0})
        bytes.push_back(static_cast<std::uint8_t>(word >> shift));
}

void appendChunk(Bytes& file, std::string_view type, ByteView body) {
    appendWord(file, body.size());
    // The checksum covers the type and the body but not the length, so it starts here.
    const std::size_t start = file.size();
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), body.begin(), body.end());
    appendWord(file, crc32_z(0, &file[start], file.size() - start));
}

std::uint32_t straightened(std::uint32_t pixel) {
    const std::uint32_t alpha = alphaOf(pixel);
    if (alpha == 0 || alpha == 255)
        return pixel;
    const auto channel = [&](int shift) {
        // Adding half the alpha rounds to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128. The cap keeps a channel larger than its alpha from spilling into its neighbour.
        return std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// Unfiltered: the game inflates its sheets at every start, and rows that need no undoing of a filter decode a third
/// quicker, while the sample art's flat colours compress about as well either way.
Bytes unfilteredRows(const Raster& raster) {
    // Four bytes for each pixel and one filter byte for each row: 2 by 2 pixels take 18.
    Bytes rows(raster.pixels.size() * sizeof(std::uint32_t) + raster.height);
    std::uint8_t* next = rows.data();
    for (int y = 0; y < raster.height; ++y) {
        *next++ = png::kNoFilter;
        for (int x = 0; x < raster.width; ++x) {
            const std::uint32_t pixel = straightened(raster.at(x, y));
            *next++ = static_cast<std::uint8_t>(pixel >> 16);
            *next++ = static_cast<std::uint8_t>(pixel >> 8);
            *next++ = static_cast<std::uint8_t>(pixel);
            *next++ = static_cast<std::uint8_t>(alphaOf(pixel));
        }
    }
    return rows;
}

} // namespace

Bytes deflateQuickly(ByteView bytes) {
    // The bound is large enough for any input of this length; compress2 then replaces it with the
    // size used.
    uLongf size = compressBound(bytes.size());
    Bytes packed(size);
    if (compress2(packed.data(), &size, bytes.data(), bytes.size(), Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("Pixels could not be compressed");
    packed.resize(size);
    return packed;
}

Bytes encodePng(const Raster& raster) {
    Bytes header;
    appendWord(header, raster.width);
    appendWord(header, raster.height);
    // The zeros stand for deflate, the standard filter set and no interlacing.
    header.insert(header.end(), {png::kEightBits, png::kColourWithAlpha, 0, 0, 0});

    Bytes file = toBytes(png::kSignature);
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", deflateQuickly(unfilteredRows(raster)));
    appendChunk(file, "IEND", {});
    return file;
}

} // namespace zanderly::pack
