#pragma once

#include "vexlin/scene/Renderer.h"

namespace zanderly::vexlin {

/// Turns a bitmap-font text into one quad for each glyph, all in one batch.
class TextRenderer final : public Renderer {
public:
    using Renderer::Renderer;

    void render(Renderable& renderable, const Node& node) override;
};

} // namespace zanderly::vexlin
