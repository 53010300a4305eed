#include "world/camera/ZoomLimits.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace zanderly::world {
namespace {

constexpr double kReferenceHeight = 768;
constexpr double kReferenceDensity = 132;
/// What a screen reports when it does not know its density.
constexpr double kUnknownDensity = 72;
constexpr double kOvershootKept = 0.82;

double memoryFactor(double megabytes) {
    if (!(megabytes > 0) || megabytes >= 800)
        return 1;
    return megabytes < 300 ? 3 : 2;
}

/// Not a number once the zoom is more than 1 below the limit.
double soften(double zoom, double limit) {
    return roundZoom(limit + std::atan(std::log(zoom - limit + 1)) * 2 / kPi);
}

} // namespace

double roundZoom(double zoom) {
    return roundHalfUp(zoom * 100) / 100;
}

ZoomLimits ZoomLimits::forScreen(Size stage, double dotsPerInch, double megabytes) {
    if (dotsPerInch == kUnknownDensity && stage.height > kReferenceHeight)
        dotsPerInch = 2 * kUnknownDensity;
    const double density = dotsPerInch / kReferenceDensity;
    const double widest =
        std::max(stage.height / STAGE3D_BACKGROUND_HEIGHT * 1.5, stage.width / STAGE3D_BACKGROUND_WIDTH * 1.5) *
        memoryFactor(megabytes);

    // Where the limits would cross, the lower ones hold: they keep the view inside the background.
    const double maxZoom = std::max(1.25 * density, widest * 1.25);
    return {.absoluteMinZoom = widest,
            .minZoom = widest * 1.25,
            .defaultZoom = 1.25 * (stage.height / kReferenceHeight),
            .maxZoom = maxZoom,
            .absoluteMaxZoom = std::max(1.5 * density, maxZoom)};
}

double ZoomLimits::resist(double wanted) const {
    double zoom = roundZoom(wanted);
    if (zoom > maxZoom)
        zoom = soften(zoom, maxZoom);
    if (zoom < minZoom)
        zoom = soften(zoom, minZoom);
    return roundZoom(std::isnan(zoom) ? absoluteMinZoom : std::clamp(zoom, absoluteMinZoom, absoluteMaxZoom));
}

double ZoomLimits::springBack(double zoom) const {
    const double limit = std::clamp(zoom, minZoom, maxZoom);
    return roundZoom(limit + kOvershootKept * (zoom - limit));
}

} // namespace zanderly::world
