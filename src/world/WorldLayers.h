#pragma once

#include "base/Object.h"

namespace zanderly::vexlin {
class Node;
}

namespace zanderly::world {

/// The layers of the screen that the world draws on and the camera moves, as the world needs them. The views lay out
/// the whole stack (`views::Layers`), and start-up installs it here with the renderer.
class WorldLayers : public virtual Object {
public:
    /// Those of the world layers that the world itself draws on.
    enum class Layer { Background, FxBackground, Object, Grid, IngameGui };

    virtual vexlin::Node& worldLayer(Layer which) const = 0;

    /// A point p of a world layer then shows on the stage at (p + (x, y)) × zoom.
    virtual void setLayersPosition(double x, double y, double zoom) = 0;
    /// Puts every layer back at the origin; the zoom stays.
    virtual void resetLayers() = 0;
    /// Empties the layers of the village's objects and paths.
    virtual void reset() = 0;
    virtual void clearIngameGuiLayer() = 0;

    /// Asking before start-up has installed them, or after it has let go of them, throws.
    static WorldLayers& installed() { return *_installed; }
    static void install(Ref<WorldLayers> layers) { _installed = std::move(layers); }

private:
    static inline Ref<WorldLayers> _installed;
};

} // namespace zanderly::world
