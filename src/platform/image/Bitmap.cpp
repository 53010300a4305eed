#include "platform/image/Bitmap.h"

#include <algorithm>
#include <stdexcept>

namespace zanderly::platform {
namespace {

constexpr std::uint32_t kOpaque = 0xFF;
constexpr int kAlphaShift = 24;

std::uint32_t alphaOf(std::uint32_t argb) {
    return argb >> kAlphaShift;
}

/// Red, green and blue times a fraction, rounded; the alpha becomes 0.
std::uint32_t scaledColor(std::uint32_t argb, std::uint32_t numerator, std::uint32_t denominator) {
    const auto scaled = [=](int shift) {
        return std::min(((argb >> shift & 0xFF) * numerator + denominator / 2) / denominator, kOpaque) << shift;
    };
    return scaled(16) | scaled(8) | scaled(0);
}

/// The same as `scaledColor` with a denominator of 255, without dividing: every picture passes through it.
std::uint32_t scaledBy255ths(std::uint32_t argb, std::uint32_t numerator) {
    const auto scaled = [=](int shift) {
        const std::uint32_t product = (argb >> shift & 0xFF) * numerator + 128;
        return (product + (product >> 8)) >> 8 << shift;
    };
    return scaled(16) | scaled(8) | scaled(0);
}

std::uint32_t blended(std::uint32_t top, std::uint32_t below) {
    const std::uint32_t showing = kOpaque - alphaOf(top);
    return top + scaledColor(below, showing, kOpaque) + ((alphaOf(below) * showing / kOpaque) << kAlphaShift);
}

} // namespace

Bitmap::Bitmap(int width, int height, std::uint32_t fill) : _width(width), _height(height) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide)
        throw std::length_error("A bitmap cannot have that size");
    _pixels.assign(static_cast<std::size_t>(width) * height, fill);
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

std::uint32_t premultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = alphaOf(argb);
    if (alpha == kOpaque || alpha == 0)
        return alpha == 0 ? 0 : argb;
    return alpha << kAlphaShift | scaledBy255ths(argb, alpha);
}

std::uint32_t unpremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = alphaOf(argb);
    return alpha == kOpaque || alpha == 0 ? argb : alpha << kAlphaShift | scaledColor(argb, kOpaque, alpha);
}

} // namespace zanderly::platform
