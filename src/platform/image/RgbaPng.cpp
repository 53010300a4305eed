/*
 * Decodes PNG files of one kind, eight-bit colour with alpha and no interlacing, straight into a
 * premultiplied bitmap. For another kind it returns nothing, so that the caller can turn to a
 * general decoder, while a damaged or oversized file throws. The header is checked first, then the
 * data chunks are gathered and inflated in one go, and each row is unfiltered and converted from
 * top to bottom. Rows must go in that order, since a filter may refer to the row above.
 */
#include "platform/image/RgbaPng.h"

#include "base/Errors.h"
#include "base/PngFormat.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace zanderly::platform {
namespace {

constexpr std::size_t kChannels = 4;
constexpr std::size_t kChunkFrame = 12; // Its length and kind before its data, and its check after.
constexpr std::size_t kHeaderSize = 13;

struct Chunk {
    std::string_view kind;
    ByteView data;
};

// Needs at least four bytes. Each is widened before its shift, so that a high first byte does not
// land in the sign bit of an int.
std::uint32_t bigEndian(ByteView bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

DecodeError damaged() {
    return DecodeError("The picture is damaged");
}

// Walks the chunks after the signature, which the caller must have checked. The position moves
// only once a whole chunk is known to fit, so it never passes the end of the file. The chunks
// returned refer to the file's bytes.
class Chunks {
public:
    explicit Chunks(ByteView file) : _file(file), _at(png::kSignature.size()) {}

    Chunk next() {
        if (_file.size() - _at < kChunkFrame)
            throw DecodeError("The picture is cut short");
        const std::uint32_t length = bigEndian(_file.subspan(_at, 4));
        // Subtracting from what is left avoids a sum that could overflow with a huge length. With
        // 20 bytes left, a chunk may hold at most 8 of data.
        if (_file.size() - _at - kChunkFrame < length)
            throw DecodeError("The picture is cut short");
        const Chunk chunk{asText(_file.subspan(_at + 4, 4)), _file.subspan(_at + 8, length)};
        _at += kChunkFrame + length;
        return chunk;
    }

private:
    ByteView _file;
    std::size_t _at;
};

// Picks the neighbour nearest to left + above - aboveLeft. For 100, 50 and 60 the estimate is 90,
// with distances 10, 40 and 30, so left wins. Ties must go to left, then above, as the PNG format
// lays down.
std::uint8_t paeth(int left, int above, int aboveLeft) {
    const int estimate = left + above - aboveLeft;
    const int fromLeft = std::abs(estimate - left);
    const int fromAbove = std::abs(estimate - above);
    const int fromAboveLeft = std::abs(estimate - aboveLeft);
    if (fromLeft <= fromAbove && fromLeft <= fromAboveLeft)
        return static_cast<std::uint8_t>(left);
    return static_cast<std::uint8_t>(fromAbove <= fromAboveLeft ? above : aboveLeft);
}

/// Undoes the filter of one row, given the row above as it was before filtering (zeros above the first).
void unfilter(std::uint8_t filter, const std::uint8_t* in, const std::uint8_t* above, std::uint8_t* out,
              std::size_t length) {
    // The left neighbour is the same channel of the previous pixel, four bytes back, and is read
    // from the output because prediction needs restored values. Sums wrap to a byte: 200 + 100
    // gives 44.
    const auto each = [&](auto predict) {
        for (std::size_t i = 0; i < length; ++i) {
            const int left = i < kChannels ? 0 : out[i - kChannels];
            const int aboveLeft = i < kChannels ? 0 : above[i - kChannels];
            out[i] = static_cast<std::uint8_t>(in[i] + predict(left, above[i], aboveLeft));
        }
    };
    switch (filter) {
    case 0: std::memcpy(out, in, length); break;
    case 1: each([](int left, int, int) { return left; }); break;
    case 2:
        for (std::size_t i = 0; i < length; ++i)
            out[i] = static_cast<std::uint8_t>(in[i] + above[i]);
        break;
    // The sum is taken as an int and does not wrap before halving: 200 and 100 give 150.
    case 3: each([](int left, int up, int) { return (left + up) / 2; }); break;
    case 4: each(paeth); break;
    default: throw damaged();
    }
}

std::uint32_t premultipliedPixel(const std::uint8_t* rgba) {
    const std::uint32_t argb =
        std::uint32_t{rgba[3]} << 24 | std::uint32_t{rgba[0]} << 16 | std::uint32_t{rgba[1]} << 8 | rgba[2];
    if (rgba[3] == 0xFF)
        return argb;
    return rgba[3] == 0 ? 0 : premultiplied(argb);
}

/// Inflates the picture's rows into exactly `rows`: a stream that ends early, runs on or is damaged throws.
void inflateRows(ByteView packed, std::span<std::uint8_t> rows) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        throw std::bad_alloc();
    stream.next_in = const_cast<Bytef*>(packed.data());
    // The sizes must fit zlib's 32-bit counts. The largest permitted picture takes 32769 * 8192
    // bytes of rows, well within that.
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = rows.data();
    stream.avail_out = static_cast<uInt>(rows.size());
    const int result = inflate(&stream, Z_FINISH);
    // Both conditions are needed: a short stream ends with room left over, and a long one fills
    // the room without reaching its end. The inflater is released before the throw.
    const bool whole = result == Z_STREAM_END && stream.avail_out == 0;
    inflateEnd(&stream);
    if (!whole)
        throw damaged();
}

} // namespace

std::optional<Bitmap> decodeRgbaPng(ByteView file) {
    if (!asText(file).starts_with(png::kSignature))
        return std::nullopt;
    Chunks chunks(file);
    const Chunk header = chunks.next();
    if (header.kind != "IHDR" || header.data.size() != kHeaderSize)
        throw damaged();
    const std::uint32_t width = bigEndian(header.data.subspan(0, 4));
    const std::uint32_t height = bigEndian(header.data.subspan(4, 4));
    // This comes before the checks that throw, so that a kind not handled here is passed on rather
    // than refused.
    if (header.data[8] != png::kEightBits || header.data[9] != png::kColourWithAlpha || header.data[12] != 0)
        return std::nullopt; // Not interlaced, or the general decoder takes it.
    if (width == 0 || height == 0 || header.data[10] != 0 || header.data[11] != 0)
        throw damaged();
    if (width > Bitmap::kMaxSide || height > Bitmap::kMaxSide)
        throw DecodeError("The picture is too large");

    // The data chunks are pieces of one compressed stream, which may be cut anywhere, so they must
    // be joined before inflating. A single piece is used where it lies. With none, the inflater
    // gets no input and the picture counts as damaged.
    std::vector<ByteView> parts;
    for (Chunk chunk = chunks.next(); chunk.kind != "IEND"; chunk = chunks.next()) {
        if (chunk.kind == "IDAT")
            parts.push_back(chunk.data);
    }
    Bytes joined;
    if (parts.size() != 1) {
        for (const ByteView part : parts)
            joined.insert(joined.end(), part.begin(), part.end());
    }
    const ByteView packed = parts.size() == 1 ? parts.front() : ByteView(joined);

    // Each row comes with a byte that names its filter. The pixels take the place of the rows as they are read,
    // so that one picture's worth of memory holds both.
    const std::size_t rowLength = std::size_t{width} * kChannels;
    const std::size_t rowsLength = (rowLength + 1) * height;
    // Whole words give the pixels their alignment. A 2 by 2 picture has (8 + 1) * 2 = 18 bytes of
    // rows, hence 5 words, of which the pixels use 4. The memory may start uninitialised because
    // inflating either fills all the rows or throws.
    auto pixels = std::make_unique_for_overwrite<std::uint32_t[]>((rowsLength + 3) / 4);
    auto* const rows = reinterpret_cast<std::uint8_t*>(pixels.get());
    inflateRows(packed, {rows, rowsLength});

    // Restored rows are kept apart from the pixels, since premultiplied values would spoil the
    // prediction of the next row.
    std::vector<std::uint8_t> above(rowLength, 0);
    std::vector<std::uint8_t> row(rowLength);
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* const filtered = rows + y * (rowLength + 1);
        unfilter(filtered[0], filtered + 1, above.data(), row.data(), rowLength);
        // Writing never overtakes reading: at width 2, row 1 is read from byte 9 and written to
        // bytes 8 to 15, while row 2 starts at byte 18.
        std::uint32_t* const out = pixels.get() + y * width;
        for (std::size_t x = 0; x < width; ++x)
            out[x] = premultipliedPixel(row.data() + x * kChannels);
        std::swap(above, row);
    }

    // The span is taken before the pointer is released, because the order in which the arguments
    // below are evaluated is not fixed.
    const std::span<std::uint32_t> shown(pixels.get(), std::size_t{width} * height);
    return Bitmap(
        static_cast<int>(width), static_cast<int>(height), shown,
        Bitmap::PixelOwner(pixels.release(), [](void* owned) { delete[] static_cast<std::uint32_t*>(owned); }));
}

} // namespace zanderly::platform
