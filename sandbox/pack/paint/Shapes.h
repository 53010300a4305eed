#pragma once

#include "sandbox/pack/paint/Canvas.h"
#include "sandbox/pack/paint/Formula.h"

namespace zanderly::pack {

inline constexpr std::string_view kShapeFields =
    "rect oval ring polygon star poly path text emoji svg fill stroke gradient radius thickness arc points depth font";

/// Draws the shape that a layer names, if any, in the formula's box, which is centred on the canvas's origin.
/// What does not fill the box keeps to the `anchor`, a share of the box.
void drawShape(const Canvas& canvas, const Node& layer, const Formula& formula, const Palette& palette, Point anchor);

} // namespace zanderly::pack
