#pragma once

#include "base/Geometry.h"

#include <cstdint>

namespace zanderly::platform {

class Bitmap;

/// A blurred silhouette behind a drawing; with an offset, a drop shadow. Its lengths are pixels, and do not scale.
struct Glow {
    /// 0xRRGGBB.
    std::uint32_t color = 0;
    double alpha = 1;
    /// The width of the blur. The glow reaches about half as far.
    double blur = 6;
    /// Multiplies the blurred coverage: a high strength makes a solid outline.
    double strength = 2;
    Point offset;

    /// How far it can lie outside the drawing.
    int reach() const;
    /// The glow of a drawing alone, not yet offset.
    Bitmap castBy(const Bitmap& drawing) const;

    bool operator==(const Glow&) const = default;
};

} // namespace zanderly::platform
