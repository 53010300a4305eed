#pragma once

#include "vexlin/scene/Renderer.h"

namespace zanderly::vexlin {

/// Has a native text redrawn if it has changed, and turns it into one quad of the batcher, on screen or not.
class NativeTextRenderer final : public Renderer {
public:
    using Renderer::Renderer;

    void render(Renderable& renderable, const Node& node) override;
};

} // namespace zanderly::vexlin
