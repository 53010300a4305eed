#pragma once

#include "base/Object.h"

#include <memory>
#include <span>
#include <vector>

namespace zanderly::platform {

/// Pixels in memory, row by row from the top, each 0xAARRGGBB with the colour premultiplied by the alpha. A plain
/// value, so a worker may make one.
class Bitmap {
public:
    /// The longest side that any picture may have.
    static constexpr int kMaxSide = 8192;

    /// Frees pixels that came from elsewhere.
    using PixelOwner = std::unique_ptr<void, void (*)(void*)>;

    Bitmap() = default;
    /// Throws `std::length_error` for a side that is negative or too long.
    Bitmap(int width, int height, std::uint32_t fill = 0);
    /// Takes over pixels that a decoder allocated, which spares a copy of a large picture. `pixels` holds exactly
    /// `width` × `height` of them, and lives as long as `owner`.
    Bitmap(int width, int height, std::span<std::uint32_t> pixels, PixelOwner owner);
    Bitmap(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(const Bitmap& other);
    Bitmap& operator=(Bitmap&& other) noexcept;
    ~Bitmap() = default;

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _pixels.empty(); }

    std::span<std::uint32_t> pixels() { return _pixels; }
    std::span<const std::uint32_t> pixels() const { return _pixels; }

    /// Transparent outside the bitmap.
    std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t argb);
    void fill(std::uint32_t argb);
    /// Blends another bitmap over this one, with its top left corner at that place.
    void drawOver(const Bitmap& other, int left = 0, int top = 0);

    bool operator==(const Bitmap& other) const;

private:
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    int _width = 0;
    int _height = 0;
    std::vector<std::uint32_t> _owned;
    PixelOwner _adopted{nullptr, nullptr};
    /// In `_owned`, or else in what `_adopted` frees.
    std::span<std::uint32_t> _pixels;
};

/// A bitmap that can be shared, and travel in a `Value`.
struct SharedBitmap : public virtual Object {
    explicit SharedBitmap(Bitmap pixels) : bitmap(std::move(pixels)) {}

    Bitmap bitmap;
};

/// Half as wide and half as high, each pixel the mean of the four that it stands for. Both sides must be even.
Bitmap halved(const Bitmap& bitmap);

/// From straight alpha, and back to it.
std::uint32_t premultiplied(std::uint32_t argb);
std::uint32_t unpremultiplied(std::uint32_t argb);

} // namespace zanderly::platform
