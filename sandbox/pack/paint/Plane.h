#pragma once

#include "sandbox/pack/paint/Raster.h"

namespace zanderly::pack {

/// One real number for each pixel of a raster: a coverage from 0 to 1, or a distance.
struct Plane {
    static constexpr int kAlphaShift = 24;

    /// The channel at that bit position, from 0 to 1.
    static Plane of(const Raster& raster, int shift = kAlphaShift);

    /// 0 outside the plane.
    float at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height ? values[y * width + x] : 0; }

    /// Softened so that each value spreads about `reach` pixels.
    Plane blurred(double reach) const;
    Plane inverted() const;
    /// For a coverage: how far each pixel lies from the nearest covered one.
    Plane distances() const;

    int width = 0;
    int height = 0;
    std::vector<float> values;
};

} // namespace zanderly::pack
