#pragma once

#include "vexlin/scene/Renderer.h"

namespace zanderly::vexlin {

/// Turns an image into one quad of the batcher.
class ImageRenderer final : public Renderer {
public:
    using Renderer::Renderer;

    void render(Renderable& renderable, const Node& node) override;
};

} // namespace zanderly::vexlin
