/*
 * Stores a rectangle of premultiplied pixels, either in its own vector or in memory taken over
 * from a decoder, and holds the arithmetic that such pixels need. Reads and writes go through one
 * span, so they need not know which store is in use; the constructors and assignments must leave
 * that span pointing into the store they end up with. Blending and halving count on premultiplied
 * input, which the conversions at the end make from straight alpha and turn back.
 */
#include "platform/image/Bitmap.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace zanderly::platform {
namespace {

constexpr std::uint32_t kOpaque = 0xFF;
constexpr int kAlphaShift = 24;

std::uint32_t alphaOf(std::uint32_t argb) {
    return argb >> kAlphaShift;
}

/// Red, green and blue times a fraction, rounded; the alpha becomes 0.
std::uint32_t scaledColor(std::uint32_t argb, std::uint32_t numerator, std::uint32_t denominator) {
    // The clamp matters when a channel exceeds the alpha it is divided by: 200 at alpha 100 would
    // come to 510 and spill into the next channel. Adding half the denominator rounds, so 50 at
    // alpha 100 gives 12800 / 100 = 128.
    const auto scaled = [=](int shift) {
        return std::min(((argb >> shift & 0xFF) * numerator + denominator / 2) / denominator, kOpaque) << shift;
    };
    return scaled(16) | scaled(8) | scaled(0);
}

/// The same as `scaledColor` with a denominator of 255, without dividing: every picture passes through it.
std::uint32_t scaledBy255ths(std::uint32_t argb, std::uint32_t numerator) {
    const auto scaled = [=](int shift) {
        // For 200 at alpha 128 the product is 25728, and (25728 + 100) >> 8 gives 100, just as
        // 100.39 rounds.
        const std::uint32_t product = (argb >> shift & 0xFF) * numerator + 128;
        return (product + (product >> 8)) >> 8 << shift;
    };
    return scaled(16) | scaled(8) | scaled(0);
}

// The channels are added in one sum without a clamp, so both pixels must be premultiplied or a
// carry could reach the next channel. With 0x80808080 over opaque white, 127 shows through and 128
// + 127 = 255.
std::uint32_t blended(std::uint32_t top, std::uint32_t below) {
    const std::uint32_t showing = kOpaque - alphaOf(top);
    return top + scaledColor(below, showing, kOpaque) + ((alphaOf(below) * showing / kOpaque) << kAlphaShift);
}

} // namespace

Bitmap::Bitmap(int width, int height, std::uint32_t fill) : _width(width), _height(height) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide)
        throw std::length_error("A bitmap cannot have that size");
    _owned.assign(static_cast<std::size_t>(width) * height, fill);
    _pixels = _owned;
}

// The owner is moved in before the size is checked, so a throw still frees the pixels.
Bitmap::Bitmap(int width, int height, std::span<std::uint32_t> pixels, PixelOwner owner)
    : _width(width), _height(height), _adopted(std::move(owner)), _pixels(pixels) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide ||
        pixels.size() != static_cast<std::size_t>(width) * height)
        throw std::length_error("A bitmap cannot have that size");
}

// A copy keeps its pixels in its own vector even if the source had adopted them. `_owned` is
// declared before `_pixels`, and so is filled before the span over it is taken.
Bitmap::Bitmap(const Bitmap& other)
    : _width(other._width), _height(other._height), _owned(other._pixels.begin(), other._pixels.end()),
      _pixels(_owned) {}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : _width(std::exchange(other._width, 0)), _height(std::exchange(other._height, 0)), _owned(std::move(other._owned)),
      _adopted(std::move(other._adopted)), _pixels(std::exchange(other._pixels, {})) {}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    // The copy is complete before anything here changes, so a failed allocation leaves this bitmap
    // as it was.
    if (this != &other)
        *this = Bitmap(other);
    return *this;
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this == &other)
        return *this;
    _width = std::exchange(other._width, 0);
    _height = std::exchange(other._height, 0);
    _owned = std::move(other._owned);
    // Assignment may leave a moved-from vector with contents, so it is emptied to match the zero
    // size.
    other._owned.clear();
    _adopted = std::move(other._adopted);
    _pixels = std::exchange(other._pixels, {});
    return *this;
}

bool Bitmap::operator==(const Bitmap& other) const {
    return _width == other._width && _height == other._height && std::ranges::equal(_pixels, other._pixels);
}

std::uint32_t Bitmap::pixel(int x, int y) const {
    return contains(x, y) ? _pixels[y * _width + x] : 0;
}

void Bitmap::setPixel(int x, int y, std::uint32_t argb) {
    if (contains(x, y))
        _pixels[y * _width + x] = argb;
}

void Bitmap::fill(std::uint32_t argb) {
    std::ranges::fill(_pixels, argb);
}

void Bitmap::drawOver(const Bitmap& other, int left, int top) {
    for (int y = 0; y < other._height; ++y) {
        for (int x = 0; x < other._width; ++x)
            setPixel(left + x, top + y, blended(other.pixel(x, y), pixel(left + x, top + y)));
    }
}

Bitmap halved(const Bitmap& bitmap) {
    if (bitmap.width() % 2 != 0 || bitmap.height() % 2 != 0)
        throw std::invalid_argument("Only a bitmap of even sides can be halved");
    Bitmap half(bitmap.width() / 2, bitmap.height() / 2);
    const std::span<const std::uint32_t> from = bitmap.pixels();
    const auto width = static_cast<std::size_t>(bitmap.width());
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            const std::size_t at = 2 * static_cast<std::size_t>(y) * width + 2 * static_cast<std::size_t>(x);
            const std::array<std::uint32_t, 4> four{from[at], from[at + 1], from[at + width], from[at + width + 1]};
            std::uint32_t mean = 0;
            // Premultiplied channels can be averaged one by one, without weighting by alpha.
            // Alphas of 255, 255, 0 and 0 give (510 + 2) / 4 = 128.
            for (const int shift : {0, 8, 16, 24}) {
                std::uint32_t sum = 2; // Rounds to the nearest.
                for (const std::uint32_t pixel : four)
                    sum += pixel >> shift & 0xFF;
                mean |= sum / 4 << shift;
            }
            half.setPixel(x, y, mean);
        }
    }
    return half;
}

std::uint32_t premultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = alphaOf(argb);
    if (alpha == kOpaque || alpha == 0)
        return alpha == 0 ? 0 : argb;
    return alpha << kAlphaShift | scaledBy255ths(argb, alpha);
}

// Alpha 0 is returned as it stands, which also avoids a division by zero. 0x80404040 becomes
// 0x80808080, since (64 * 255 + 64) / 128 = 128.
std::uint32_t unpremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = alphaOf(argb);
    return alpha == kOpaque || alpha == 0 ? argb : alpha << kAlphaShift | scaledColor(argb, kOpaque, alpha);
}

} // namespace zanderly::platform
