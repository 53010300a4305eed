#pragma once

#include "base/Geometry.h"

#include <optional>

namespace zanderly::shell {

/// How far the camera moves in one frame, in world units, while an object is dragged in the bands along the edges of
/// the stage. Nothing between the bands.
std::optional<Point> edgeScrollStep(Point pointer, Size stage);

} // namespace zanderly::shell
