#include "platform/image/ImageCodec.h"

#include "base/Errors.h"
#include "platform/image/RgbaPng.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <mutex>
#include <utility>

namespace zanderly::platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngStart = "\x89PNG";
constexpr std::string_view kJpegStart = "\xFF\xD8";
constexpr std::size_t kPngWidthAt = 16;
constexpr std::size_t kPngHeightAt = 20;
constexpr std::size_t kPngOverhead = 4096;
constexpr std::size_t kPngFirstChunkAt = 8;
constexpr std::size_t kPngChunkHead = 8;   // its length and its kind
constexpr std::size_t kPngChunkFrame = 12; // and its checksum
constexpr std::uint32_t kPngLongestChunk = 0x7FFFFFFF;
constexpr std::uint8_t kJpegMarker = 0xFF;

std::uint32_t bigEndianAt(ByteView file, std::size_t offset, std::size_t size) {
    if (offset + size > file.size())
        throw DecodeError("The picture is cut short");
    std::uint32_t number = 0;
    for (const std::uint8_t byte : file.subspan(offset, size))
        number = number << 8 | byte;
    return number;
}

bool beginsJpegFrame(std::uint32_t kind) {
    return kind >= 0xC0 && kind <= 0xCF && kind != 0xC4 && kind != 0xC8 && kind != 0xCC;
}

std::uint32_t longestJpegSide(ByteView file) {
    for (std::size_t at = kJpegStart.size(); bigEndianAt(file, at, 1) == kJpegMarker;) {
        const std::uint32_t kind = bigEndianAt(file, at + 1, 1);
        if (beginsJpegFrame(kind))
            return std::max(bigEndianAt(file, at + 5, 2), bigEndianAt(file, at + 7, 2));
        at += kind == kJpegMarker ? 1 : 2 + bigEndianAt(file, at + 2, 2);
    }
    throw DecodeError("The picture is damaged");
}

/// From the header, so that a small file cannot make the decoder allocate gigabytes.
std::uint32_t longestSide(ByteView file) {
    if (asText(file).starts_with(kPngStart))
        return std::max(bigEndianAt(file, kPngWidthAt, 4), bigEndianAt(file, kPngHeightAt, 4));
    if (asText(file).starts_with(kJpegStart))
        return longestJpegSide(file);
    throw DecodeError("The picture is neither PNG nor JPEG");
}

/// The general decoder takes a chunk's length as it stands and checksums that many bytes however few the file has
/// left, so that a damaged length would cost it seconds; a chunk whose data runs past the end is refused here at once.
void checkPngChunks(ByteView file) {
    for (std::size_t at = kPngFirstChunkAt; at < file.size();) {
        const std::uint32_t length = bigEndianAt(file, at, 4);
        if (length > kPngLongestChunk || at + kPngChunkHead + length > file.size())
            throw DecodeError("The picture is cut short");
        if (asText(file.subspan(at + 4, 4)) == "IEND")
            return;
        at += length + kPngChunkFrame;
    }
}

constexpr int kBytesPerPixel = 4;

/// One channel of a pixel, of eight bits.
std::uint32_t channel(std::uint32_t pixel, std::uint32_t mask, std::uint8_t shift) {
    return (pixel & mask) >> shift;
}

/// Whether the decoder's own pixels can become the bitmap's, converted where they lie.
bool canConvertInPlace(const SDL_Surface& decoded) {
    const SDL_PixelFormat& format = *decoded.format;
    const auto isByte = [](std::uint32_t mask, std::uint8_t shift) { return mask >> shift == 0xFF; };
    return format.BytesPerPixel == kBytesPerPixel && !SDL_ISPIXELFORMAT_INDEXED(format.format) &&
           !SDL_HasColorKey(const_cast<SDL_Surface*>(&decoded)) && !SDL_MUSTLOCK(&decoded) &&
           decoded.pitch == decoded.w * kBytesPerPixel && isByte(format.Rmask, format.Rshift) &&
           isByte(format.Gmask, format.Gshift) && isByte(format.Bmask, format.Bshift) &&
           (format.Amask == 0 || isByte(format.Amask, format.Ashift));
}

/// Each pixel is read before it is written, and both are four bytes, so no second copy of the picture is needed.
Bitmap convertInPlace(Surface decoded) {
    const SDL_PixelFormat& format = *decoded->format;
    const std::span pixels(static_cast<std::uint32_t*>(decoded->pixels),
                           static_cast<std::size_t>(decoded->w) * decoded->h);
    for (std::uint32_t& pixel : pixels) {
        const std::uint32_t alpha = format.Amask == 0 ? 0xFF : channel(pixel, format.Amask, format.Ashift);
        pixel = premultiplied(alpha << 24 | channel(pixel, format.Rmask, format.Rshift) << 16 |
                              channel(pixel, format.Gmask, format.Gshift) << 8 |
                              channel(pixel, format.Bmask, format.Bshift));
    }
    const int width = decoded->w;
    const int height = decoded->h;
    return {width, height, pixels, Bitmap::PixelOwner(decoded.release(), [](void* surface) {
                SDL_FreeSurface(static_cast<SDL_Surface*>(surface));
            })};
}

/// Straight into the bitmap where the format allows, and otherwise through a second copy: palettes and colour keys
/// take that long way, which turns the key into transparency.
Bitmap convertCopying(SDL_Surface& decoded) {
    Bitmap bitmap(decoded.w, decoded.h);
    if (!SDL_ISPIXELFORMAT_INDEXED(decoded.format->format) && !SDL_HasColorKey(&decoded)) {
        if (SDL_ConvertPixels(decoded.w, decoded.h, decoded.format->format, decoded.pixels, decoded.pitch,
                              SDL_PIXELFORMAT_ARGB8888, bitmap.pixels().data(), decoded.w * kBytesPerPixel) != 0)
            throw DecodeError(std::string("The picture is damaged: ") + SDL_GetError());
    } else {
        const Surface argb(SDL_ConvertSurfaceFormat(&decoded, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
        if (!argb)
            throw DecodeError(std::string("The picture is damaged: ") + SDL_GetError());
        for (int row = 0; row < argb->h; ++row) {
            const auto* from = static_cast<const std::uint32_t*>(argb->pixels) + row * (argb->pitch / kBytesPerPixel);
            std::copy(from, from + argb->w, bitmap.pixels().begin() + row * bitmap.width());
        }
    }
    std::ranges::transform(bitmap.pixels(), bitmap.pixels().begin(), premultiplied);
    return bitmap;
}

void prepareCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

} // namespace

Bitmap decodeImage(ByteView file) {
    return decodeBoundedImage(file, Bitmap::kMaxSide);
}

Bitmap decodeBoundedImage(ByteView file, int maxSide) {
    if (std::cmp_greater(longestSide(file), maxSide) || file.size() > INT_MAX)
        throw DecodeError("The picture is too large");
    if (std::optional<Bitmap> sheet = decodeRgbaPng(file))
        return std::move(*sheet);
    const bool png = asText(file).starts_with(kPngStart);
    if (png)
        checkPngChunks(file);
    prepareCodecs();
    // By the kind its first bytes gave: a file that only begins like one may otherwise be read as another kind.
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    Surface decoded(png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!decoded)
        throw DecodeError(std::string("The picture is damaged: ") + SDL_GetError());
    return canConvertInPlace(*decoded) ? convertInPlace(std::move(decoded)) : convertCopying(*decoded);
}

Bytes encodePng(const Bitmap& bitmap) {
    prepareCodecs();
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, bitmap.width(), bitmap.height(), 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (!surface)
        throw std::runtime_error(SDL_GetError());
    std::ranges::transform(bitmap.pixels(), static_cast<std::uint32_t*>(surface->pixels), unpremultiplied);

    // Room for pixels that do not compress at all.
    Bytes file(bitmap.pixels().size_bytes() * 3 / 2 + kPngOverhead);
    SDL_RWops* output = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    const bool written = IMG_SavePNG_RW(surface.get(), output, SDL_FALSE) == 0;
    file.resize(static_cast<std::size_t>(SDL_RWtell(output)));
    SDL_RWclose(output);
    if (!written)
        throw std::runtime_error(SDL_GetError());
    return file;
}

} // namespace zanderly::platform
