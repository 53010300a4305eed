/*
 * Decides whether placed bounds overlap the screen, one axis at a time, and counts those that do.
 */
#include "vexlin/scene/Renderer.h"

#include "vexlin/Device.h"
#include "vexlin/scene/Node.h"

namespace zanderly::vexlin {
namespace {

// A negative scale mirrors, so `min` lands beyond `max`: 0 to 10 at scale -2 and offset 10 runs
// from 10 down to -10. Merely touching an edge is outside, and so is everything at scale 0.
bool reachesInto(int screenSize, double min, double max, double scale, int offset) {
    const double from = min * scale + offset;
    const double to = max * scale + offset;
    return (scale > 0 && to > 0 && from < screenSize) || (scale < 0 && to < screenSize && from > 0);
}

} // namespace

bool Renderer::withinScreen(const Rect& bounds, const Node& node) const {
    const bool inside =
        reachesInto(_device.screenWidth(), bounds.left(), bounds.right(), node.derivedScaleX(), node.derivedX()) &&
        reachesInto(_device.screenHeight(), bounds.top(), bounds.bottom(), node.derivedScaleY(), node.derivedY());
    if (inside)
        ++_device.stats().visibleRenderables;
    return inside;
}

} // namespace zanderly::vexlin
