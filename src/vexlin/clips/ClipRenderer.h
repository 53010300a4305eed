#pragma once

#include "vexlin/scene/Renderer.h"

namespace zanderly::vexlin {

class Clip;
class VariableSpeedClip;

/// Copies the current frame of a clip into the batcher and steps the clip, which it does off screen too.
class ClipRenderer final : public Renderer {
public:
    using Renderer::Renderer;

    void render(Renderable& renderable, const Node& node) override;

private:
    void drawFrame(const Clip& clip, const Node& node, int frameNumber, double strength) const;
    void drawCrossFade(const VariableSpeedClip& clip, const Node& node) const;
};

} // namespace zanderly::vexlin
