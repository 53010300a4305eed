#pragma once

#include "vexlin/scene/Node.h"
#include "world/WorldLayers.h"

namespace zanderly::vexlin {
class Device;
}

namespace zanderly::views {

class ObjectHighlight;

/// The fixed stack of nodes on which the whole game draws. The twelve world layers move and zoom with the camera; the
/// six above them stay in stage coordinates. The members stand in the order of drawing.
class Layers : public world::WorldLayers {
public:
    explicit Layers(vexlin::Device& device);

    const Ref<vexlin::Node> background = make<vexlin::Node>();
    const Ref<vexlin::Node> groundPatches = make<vexlin::Node>();
    const Ref<vexlin::Node> fxBackground = make<vexlin::Node>();
    const Ref<vexlin::Node> paths = make<vexlin::Node>();
    const Ref<vexlin::Node> objectBackground = make<vexlin::Node>();
    const Ref<vexlin::Node> object = make<vexlin::Node>();
    const Ref<vexlin::Node> grid = make<vexlin::Node>();
    const Ref<vexlin::Node> move = make<vexlin::Node>();
    const Ref<vexlin::Node> indicator = make<vexlin::Node>();
    const Ref<vexlin::Node> ingameGuiLayer = make<vexlin::Node>();
    const Ref<vexlin::Node> ingameHudLayer = make<vexlin::Node>();
    const Ref<vexlin::Node> dropLayer = make<vexlin::Node>();

    const Ref<vexlin::Node> fxLayer = make<vexlin::Node>();
    const Ref<vexlin::Node> guiLayer = make<vexlin::Node>();
    const Ref<vexlin::Node> popupLayer = make<vexlin::Node>();
    const Ref<vexlin::Node> tutorialLayer = make<vexlin::Node>();
    const Ref<vexlin::Node> tooltipLayer = make<vexlin::Node>();
    const Ref<vexlin::Node> introLayer = make<vexlin::Node>();

    /// The layer that content names by its member's name; empty for an unknown one.
    Ref<vexlin::Node> byName(std::string_view name) const;
    /// The layers that placement takes out of the hit test while an object is being placed.
    std::array<Ref<vexlin::Node>, 2> objectLayers() const { return {paths, object}; }

    /// Draws one frame.
    void render();
    /// Milliseconds that the last frame took to draw; 0 before the first.
    int renderingTime() const { return _renderingTime; }

    vexlin::Node& worldLayer(Layer which) const override;
    void setLayersPosition(double x, double y, double zoom) override;
    void resetLayers() override;
    void reset() override;
    void clearIngameGuiLayer() override;
    void clear();

    /// While they are disabled the world layers are neither drawn nor hit, and their clips stand still.
    void disableWorldLayers();
    void enableWorldLayers();
    /// The same for all but the tutorial and the intro, which lie below the other fixed layers afterwards.
    void disableAllGameLayers();
    void enableAllGameLayers();

    void setTouchEnabled(bool enabled);
    /// The node lies on one of the world layers, which move with the camera, and not on a fixed one.
    bool isOfWorld(const vexlin::Node& node) const;

    /// The one object lifted above the village, while there is one (`ObjectHighlight`).
    Ref<ObjectHighlight> highlight;

private:
    Ref<vexlin::Device> _device;
    const Ref<vexlin::Node> _worldLayers = make<vexlin::Node>();
    int _renderingTime = 0;
};

} // namespace zanderly::views
