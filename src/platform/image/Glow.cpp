/*
 * Makes a glow from the alpha of a drawing: the coverage is box-blurred along the rows and then
 * along the columns, and each resulting level is looked up in a table of premultiplied shades. The
 * result has the drawing's own size, so the caller must leave a margin of at least `reach` around
 * the drawing or the glow is cut off.
 */
#include "platform/image/Glow.h"

#include "base/Numbers.h"
#include "platform/image/Bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zanderly::platform {
namespace {

constexpr int kMaxRadius = 128;
constexpr int kOpaque = 255;
constexpr int kAlphaShift = 24;

// A blur of 6 gives a radius of 3, a window of 7 pixels; a negative blur gives 0, which leaves the
// coverage unchanged.
int radiusOf(double blur) {
    return std::clamp(toInt32(std::ceil(blur / 2)), 0, kMaxRadius);
}

/// Averages along each row and writes it as a column, so that two calls blur both ways.
std::vector<int> blurAndTranspose(const std::vector<int>& cells, int width, int height, int radius) {
    std::vector<int> blurred(cells.size());
    for (int y = 0; y < height; ++y) {
        const auto at = [&](int x) { return x >= 0 && x < width ? cells[y * width + x] : 0; };
        int sum = 0;
        // Starting a radius early fills the running sum before the first output, and each step
        // then adds one cell and drops one, whatever the radius. Cells outside count as 0 but the
        // divisor stays whole, so edges fade: a lone 255 with radius 1 becomes 85, 85, 85.
        for (int x = -radius; x < width; ++x) {
            sum += at(x + radius) - at(x - radius - 1);
            if (x >= 0)
                blurred[x * height + y] = sum / (2 * radius + 1);
        }
    }
    return blurred;
}

} // namespace

// Blur 6 with offset (3, 4) reaches 3 + 5 = 8. Each part stops at 128, so the sum never exceeds
// 256.
int Glow::reach() const {
    return radiusOf(blur) + std::clamp(toInt32(std::ceil(offset.length())), 0, kMaxRadius);
}

Bitmap Glow::castBy(const Bitmap& drawing) const {
    std::vector<int> coverage(drawing.pixels().size());
    std::ranges::transform(drawing.pixels(), coverage.begin(), [](std::uint32_t argb) { return argb >> kAlphaShift; });
    coverage = blurAndTranspose(coverage, drawing.width(), drawing.height(), radiusOf(blur));
    // The first pass left the cells transposed, hence the swapped sides; this one turns them back.
    coverage = blurAndTranspose(coverage, drawing.height(), drawing.width(), radiusOf(blur));

    std::array<std::uint32_t, kOpaque + 1> shades{};
    for (int level = 0; level <= kOpaque; ++level) {
        // Strength saturates before alpha applies, so a high strength cannot exceed the chosen
        // alpha. At strength 2 and alpha 0.5, level 100 becomes 200 and then 100.
        const double opacity = std::clamp(level * strength, 0.0, double{kOpaque}) * std::clamp(alpha, 0.0, 1.0);
        shades[level] = premultiplied(toUint32(opacity) << kAlphaShift | (color & 0xFFFFFF));
    }

    Bitmap glow(drawing.width(), drawing.height());
    std::ranges::transform(coverage, glow.pixels().begin(), [&shades](int level) { return shades[level]; });
    return glow;
}

} // namespace zanderly::platform
