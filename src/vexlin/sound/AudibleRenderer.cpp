/*
 * Sets each audible's volume from its node's place and zoom, or stops it when too faint.
 */
#include "vexlin/sound/AudibleRenderer.h"

#include "platform/Stage.h"
#include "vexlin/Device.h"
#include "vexlin/scene/Node.h"
#include "vexlin/sound/Audible.h"

#include <algorithm>
#include <cmath>

namespace zanderly::vexlin {

void AudibleRenderer::setConstants(double distance, double epsilon, double volumeModifier) {
    _scaleDistanceModifier = distance;
    _epsilon = epsilon;
    _volumeModifier = volumeModifier;
}

void AudibleRenderer::render(Renderable& renderable, const Node& node) {
    auto& audible = static_cast<Audible&>(renderable);
    const double relative = relativeVolumeAt(node);
    // NaN fails this comparison too and so leads to `stop`.
    if (relative > _epsilon)
        audible.play(std::min(relative, 1.0) * audible.volume());
    else
        audible.stop();
}

double AudibleRenderer::relativeVolumeAt(const Node& node) const {
    const double dpi = platform::stage().dpi();
    const double dx = node.derivedX() - device().screenWidth() / 2.0;
    const double dy = node.derivedY() - device().screenHeight() / 2.0;
    const double depth = _scaleDistanceModifier * dpi / std::abs(node.derivedScaleX() * node.derivedScaleY());
    // Falls with the square of the distance. With the default settings, 100 dpi and scale 1, a
    // node 1000 pixels off the middle gets about 0.1 and plays; at 2000 it gets 0.025, below the
    // 0.05 of `_epsilon`, and stops.
    return volume * _volumeModifier * dpi * dpi / (dx * dx + dy * dy + depth * depth);
}

} // namespace zanderly::vexlin
