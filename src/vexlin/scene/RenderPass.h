#pragma once

#include "vexlin/scene/Renderable.h"
#include "vexlin/scene/Renderer.h"

#include <array>
#include <memory>

namespace zanderly::vexlin {

/// Walks the scene graph depth first and hands each renderable to the renderer of its kind.
///
/// Clip events run whole scripts in the middle of the walk. It therefore goes over a copy of each node's lists, passes
/// over what has been taken out meanwhile, and meets no renderable twice.
class RenderPass {
public:
    explicit RenderPass(Device& device) : _device(device) {}

    void setRenderer(RenderableType type, std::unique_ptr<Renderer> renderer);
    void run(Node& root);

private:
    void draw(Node& node);
    void drawRenderables(Node& node);
    void drawChildren(Node& node);
    void render(Renderable& renderable, const Node& node);

    Device& _device;
    std::array<std::unique_ptr<Renderer>, kNumRenderableTypes> _renderers;
    std::uint32_t _passNumber = 0;

    // The copies. They need not own, since nothing is freed before the turn ends.
    std::vector<Node*> _waitingNodes;
    std::vector<Renderable*> _waitingRenderables;
};

} // namespace zanderly::vexlin
