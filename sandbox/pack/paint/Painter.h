#pragma once

#include "base/Geometry.h"
#include "sandbox/pack/paint/Palette.h"
#include "sandbox/pack/paint/Raster.h"

namespace zanderly::pack {

/// The box of a layer that has no size and lies in nothing that has.
inline constexpr Size kUsualBox{100, 100};

/// Draws a layer, with the layers in it, around the grid's origin and keeps all of it, with a clear pixel around.
Raster paintLoose(const Node& layer, const Palette& palette, double pixelsPerUnit);

/// Draws a layer into the middle of a frame, whose corner is the grid's origin, and cuts off what sticks out.
Raster paintFramed(const Node& layer, const Palette& palette, double pixelsPerUnit, Size frame);

} // namespace zanderly::pack
