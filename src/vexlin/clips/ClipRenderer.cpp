/*
 * Draws a clip in one of two ways and then steps it. A clip whose duration equals its frame count
 * is copied as a single frame, while one at another speed is layered from several frames of
 * differing strength. Both ways end in the same copier, which places a frame's vertices by the
 * node's derived values and queues them as quads, leaving the drawing to the batcher.
 */
#include "vexlin/clips/ClipRenderer.h"

#include "vexlin/Device.h"
#include "vexlin/clips/VariableSpeedClip.h"
#include "vexlin/gpu/IndexBuffer.h"
#include "vexlin/scene/Node.h"

#include <cmath>

namespace zanderly::vexlin {
namespace {

/// Each older frame of a fast clip's trail is this much as strong as the one after it.
constexpr double kTrailFade = 0.5;

} // namespace

void ClipRenderer::render(Renderable& renderable, const Node& node) {
    auto& clip = static_cast<Clip&>(renderable);
    if (withinScreen(clip.getBounds(), node) && clip.animationData()) {
        // A duration that differs from the frame count must come from a `VariableSpeedClip`, or
        // the reference cast throws `std::bad_cast`.
        if (clip.duration() == clip.totalFrames())
            drawFrame(clip, node, clip.currentFrame(), 1);
        else
            drawCrossFade(dynamic_cast<const VariableSpeedClip&>(clip), node);
    }
    // Stepping comes after drawing, so the cross-fade reads the frame progress and offset that the
    // previous tick left.
    clip.tick();
}

void ClipRenderer::drawFrame(const Clip& clip, const Node& node, int frameNumber, double strength) const {
    const ClipAnimationData::Frame& frame = clip.animationData()->frame(frameNumber);
    if (frame.numVertices == 0)
        return;
    const auto originX = static_cast<float>(node.derivedX());
    const auto originY = static_cast<float>(node.derivedY());
    const auto scaleX = static_cast<float>(node.derivedScaleX());
    const auto scaleY = static_cast<float>(node.derivedScaleY());
    const auto alpha = static_cast<float>(node.derivedAlpha() * strength);
    const bool transposed = node.derivedTransposition();

    const std::size_t numQuads = frame.numVertices / IndexBuffer::kVerticesPerQuad;
    auto placed = device().renderBatcher().queueQuads(clip.material(), *frame.texture, numQuads).begin();
    // Scaling comes before the swap, so `scaleX` belongs to the clip's own x axis even when
    // transposed. Vertex (10, 20) at scale (2, 3) and origin (100, 50) lands on (120, 110), or
    // transposed on (160, 70).
    for (const Vertex& vertex : clip.clipData().verticesOf(frame)) {
        const float x = vertex.x * scaleX;
        const float y = vertex.y * scaleY;
        *placed++ = {(transposed ? y : x) + originX, (transposed ? x : y) + originY, vertex.u, vertex.v,
                     vertex.alpha * alpha};
    }
}

void ClipRenderer::drawCrossFade(const VariableSpeedClip& clip, const Node& node) const {
    // Oldest first, so that newer frames cover older ones. After a tick of 3 frames, the two that
    // were stepped over are drawn at 0.25 and then 0.5.
    for (int age = clip.frameProgress() - 1; age >= 1; --age)
        drawFrame(clip, node, clip.frameFromOffset(-age), std::pow(kTrailFade, age));

    const int current = clip.currentFrame();
    const int next = clip.frameFromOffset(1);
    const double offset = clip.progressOffset();
    // The nearer frame goes on top at full strength. At offset 0.25 the next frame is drawn at
    // 0.5, then the current one at 0.5 and at 1.
    if (offset < 0.5) {
        drawFrame(clip, node, next, 2 * offset);
        drawFrame(clip, node, current, 1 - 2 * offset);
        drawFrame(clip, node, current, 1);
    } else {
        // As the offset nears 1, the current frame sinks to the strength that a trail gives a
        // frame of age one, or to 0 without a trail. With a trail, offset 0.75 gives 0.75 for the
        // current frame and 0.25 for the next, before the next is drawn in full.
        const double trail = clip.frameProgress() > 1 ? kTrailFade : 0;
        const double fading = trail + (1 - trail) * 2 * (1 - offset);
        drawFrame(clip, node, current, fading);
        drawFrame(clip, node, next, 1 - fading);
        drawFrame(clip, node, next, 1);
    }
}

} // namespace zanderly::vexlin
