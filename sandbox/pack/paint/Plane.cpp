/*
 * Computes soft blurs and distance fields over one channel of a raster. Both work line by line: a
 * shared sweep copies each row into a buffer, lets a function rewrite it and copies it back, then
 * does the same for the columns, which is enough because both operations separate by axis.
 * Blurring runs a box filter several times over each line, and distances come from an envelope of
 * parabolas, averaged over several coverage thresholds.
 */
#include "sandbox/pack/paint/Plane.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace zanderly::pack {

namespace {

/// Three box filters in a row are close to a Gaussian one.
constexpr int kBlurPasses = 3;
// Marks a pixel that is not covered; the envelope takes no parabola from such a value.
constexpr float kFar = 1e9f;
/// The mean of the distances to several contours places a soft edge more finely than whole pixels could.
constexpr float kCoverageThresholds[] = {0.15f, 0.45f, 0.75f};

using Line = std::vector<float>;

/// Lets `change` rewrite every row, and then every column.
template <class Change>
void changeLines(Plane& plane, Change change) {
    // Rows start `width` values apart and run in steps of 1; columns start 1 apart and run in
    // steps of `width`. The function must leave the line's length as it is.
    const auto sweep = [&](int count, int length, int lineStep, int step) {
        Line line(length);
        for (int index = 0; index < count; ++index) {
            float* const first = plane.values.data() + index * lineStep;
            for (int i = 0; i < length; ++i)
                line[i] = first[i * step];
            change(line);
            for (int i = 0; i < length; ++i)
                first[i * step] = line[i];
        }
    };
    if (plane.values.empty())
        return;
    sweep(plane.height, plane.width, plane.width, 1);
    sweep(plane.width, plane.height, 1, plane.width);
}

void boxFilter(const Line& in, Line& out, int radius) {
    const int length = static_cast<int>(in.size());
    const float share = 1 / static_cast<float>(2 * radius + 1);
    out.resize(length);
    float sum = 0;
    // Keeps a running sum, so the cost does not grow with the radius. Starting at -radius fills
    // the window before the first output. Values beyond the ends count as 0, but the divisor stays
    // the same, so edges fade. With radius 1, {0, 3, 0} becomes {1, 1, 1}.
    for (int i = -radius; i < length; ++i) {
        if (i + radius < length)
            sum += in[i + radius];
        if (i > radius)
            sum -= in[i - radius - 1];
        if (i >= 0)
            out[i] = sum * share;
    }
}

/// The squared distance transform of a line: the lower envelope of one parabola for each value.
class Envelope {
public:
    void operator()(Line& line) {
        const int length = static_cast<int>(line.size());
        _pieces.clear();
        for (int i = 0; i < length; ++i) {
            if (line[i] < kFar)
                add(static_cast<float>(i), line[i]);
        }
        std::size_t piece = 0;
        // Without any parabola the line stays far throughout, and the column sweep then skips
        // those values. Otherwise {0, far, far, 0} becomes {0, 1, 1, 0}, the two parabolas meeting
        // at 1.5.
        for (int i = 0; i < length && !_pieces.empty(); ++i) {
            const auto x = static_cast<float>(i);
            while (piece + 1 < _pieces.size() && _pieces[piece + 1].from < x)
                ++piece;
            const float offset = x - _pieces[piece].apex;
            line[i] = _pieces[piece].lowest + offset * offset;
        }
    }

private:
    struct Piece {
        float apex;
        float lowest;
        float from;
    };

    // Apexes must arrive in ascending order. If the new parabola undercuts the last one from its
    // very start or earlier, the last is nowhere the lowest and is dropped, and the one before it
    // is tried.
    void add(float apex, float lowest) {
        for (; !_pieces.empty(); _pieces.pop_back()) {
            const Piece last = _pieces.back();
            const float crossing = ((lowest - last.lowest) / (apex - last.apex) + apex + last.apex) / 2;
            if (crossing > last.from) {
                _pieces.push_back({apex, lowest, crossing});
                return;
            }
        }
        _pieces.push_back({apex, lowest, -kFar});
    }

    std::vector<Piece> _pieces;
};

} // namespace

Plane Plane::of(const Raster& raster, int shift) {
    Plane plane{raster.width, raster.height, Line(raster.pixels.size())};
    std::ranges::transform(raster.pixels, plane.values.begin(),
                           [shift](std::uint32_t pixel) { return static_cast<float>(pixel >> shift & 255) / 255; });
    return plane;
}

Plane Plane::blurred(double reach) const {
    // Each pass spreads by the radius, so three passes add up to the reach: 12 gives a radius of
    // 4. The minimum of 1 means that even a reach of 0 softens a little.
    const int radius = std::max(1, toInt32(roundHalfUp(reach / kBlurPasses)));
    Plane result = *this;
    Line spare;
    changeLines(result, [&](Line& line) {
        for (int pass = 0; pass < kBlurPasses; ++pass) {
            boxFilter(line, spare, radius);
            line.swap(spare);
        }
    });
    return result;
}

Plane Plane::inverted() const {
    Plane result = *this;
    for (float& value : result.values)
        value = 1 - value;
    return result;
}

Plane Plane::distances() const {
    Plane result{width, height, Line(values.size())};
    Envelope envelope;
    // A pixel of coverage 0.5 counts as covered at the first two thresholds only. Next to a full
    // pixel its distances are 0, 0 and 1, a mean of a third. If no pixel meets a threshold, its
    // distances stay at the root of 1e9, about 31623.
    for (const float threshold : kCoverageThresholds) {
        Plane squares = *this;
        for (float& value : squares.values)
            value = value < threshold ? kFar : 0;
        // The column sweep adds the squared vertical distance to the squared horizontal one, so
        // the root is the straight-line distance. The reference lets the envelope reuse its
        // buffer.
        changeLines(squares, std::ref(envelope));
        for (std::size_t i = 0; i < values.size(); ++i)
            result.values[i] += std::sqrt(squares.values[i]) / std::size(kCoverageThresholds);
    }
    return result;
}

} // namespace zanderly::pack
