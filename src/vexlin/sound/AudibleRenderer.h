#pragma once

#include "vexlin/scene/Renderer.h"

namespace zanderly::vexlin {

/// Plays each audible the louder the nearer its node is to the middle of the screen and the further it is zoomed in,
/// and stops those that are out of earshot. The settings are the process's, so they can be made before any device.
class AudibleRenderer final : public Renderer {
public:
    static constexpr double DEFAULT_EPSILON = 0.05;
    static constexpr double DEFAULT_VOLUME_MODIFIER = 10;
    static constexpr double DEFAULT_SCALE_DISTANCE_MODIFIER = 0.001;

    /// Of all effects, from 0 to 1.
    static inline double volume = 1;

    /// `distance` is how many inches above an unzoomed scene the listener is. A sound has its full volume within the
    /// root of `volumeModifier` inches, and is silent at a relative volume of `epsilon` or less.
    static void setConstants(double distance, double epsilon, double volumeModifier);

    using Renderer::Renderer;

    void render(Renderable& renderable, const Node& node) override;

private:
    double relativeVolumeAt(const Node& node) const;

    static inline double _scaleDistanceModifier = DEFAULT_SCALE_DISTANCE_MODIFIER;
    static inline double _epsilon = DEFAULT_EPSILON;
    static inline double _volumeModifier = DEFAULT_VOLUME_MODIFIER;
};

} // namespace zanderly::vexlin
