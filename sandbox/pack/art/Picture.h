#pragma once

#include "sandbox/pack/art/Studio.h"

namespace zanderly::pack {

/// Pixels, and the rectangle that they cover around an origin, in units.
struct Sprite {
    /// A raster that was painted without a frame.
    static Sprite loose(Raster raster, double detail);

    Raster raster;
    Rect area;
};

/// A still picture: a drawing in a frame, perhaps cropped, with an origin.
class Picture {
public:
    Picture(Node recipe, Studio& studio);

    const std::string& name() const { return _name; }
    /// The same for pictures that differ only in their names.
    std::string key() const;
    Sprite paint(Studio& studio) const;

private:
    std::string _name;
    Drawing _drawing;
    /// The part of the frame that is kept.
    Rect _crop;
    /// From the corner of that part.
    Point _origin;
};

} // namespace zanderly::pack
