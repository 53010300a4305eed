#pragma once

#include "vexlin/scene/Renderer.h"

namespace zanderly::vexlin {

/// Copies the triangles of a shape into the batcher, on screen or not.
class ShapeRenderer final : public Renderer {
public:
    using Renderer::Renderer;

    void render(Renderable& renderable, const Node& node) override;
};

} // namespace zanderly::vexlin
