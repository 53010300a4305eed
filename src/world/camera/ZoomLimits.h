#pragma once

#include "base/Geometry.h"

namespace zanderly::world {

/// The picture behind the map, in world units. The camera never looks beyond it.
inline constexpr double STAGE3D_BACKGROUND_WIDTH = 5470;
inline constexpr double STAGE3D_BACKGROUND_HEIGHT = 3240;

/// How far the camera zooms on a given screen. A pinch may pass the soft limits, against resistance, up to the
/// absolute ones.
struct ZoomLimits {
    /// `megabytes` is the device's memory, 0 if unknown; a small one may show less of the village at once.
    static ZoomLimits forScreen(Size stage, double dotsPerInch, double megabytes);

    /// The zoom that is shown when `wanted` is asked for.
    double resist(double wanted) const;
    /// One frame's step from beyond a soft limit back towards it.
    double springBack(double zoom) const;

    double absoluteMinZoom;
    double minZoom;
    double defaultZoom;
    double maxZoom;
    double absoluteMaxZoom;
};

/// A zoom is always held to two decimals, which is what brings the spring to rest.
double roundZoom(double zoom);

} // namespace zanderly::world
