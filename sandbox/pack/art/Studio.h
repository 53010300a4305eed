#pragma once

#include "base/Geometry.h"
#include "sandbox/pack/paint/Palette.h"
#include "sandbox/pack/paint/Raster.h"

namespace zanderly::pack {

class Output;

/// A layer that is ready to be painted.
struct Drawing {
    Node layer;
    /// Pixels to a unit.
    double detail = 1;
    /// Without a frame, all that is drawn is kept.
    std::optional<Size> frame;
    /// A digest of everything that decides the pixels.
    std::string key;
};

/// Paints drawings, each only once from run to run.
class Studio {
public:
    Studio(const Palette& palette, Output& output) : _palette(palette), _output(output) {}

    /// Also keeps the drawing's pixels in the cache, whether or not this run asks for them.
    Drawing plan(Node layer, double detail, std::optional<Size> frame = {});
    Raster paint(const Drawing& drawing);

private:
    const Palette& _palette;
    Output& _output;
};

} // namespace zanderly::pack
