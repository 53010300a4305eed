#pragma once

#include "vexlin/scene/Renderer.h"

namespace zanderly::vexlin {

/// Steps a particle system and draws it in one call of its own, at its place in the scene's order.
class ParticlesRenderer final : public Renderer {
public:
    using Renderer::Renderer;

    void render(Renderable& renderable, const Node& node) override;
};

} // namespace zanderly::vexlin
