#pragma once

#include "vexlin/gpu/RenderBatcher.h"
#include "vexlin/scene/Node.h"

namespace zanderly::vexlin {

/// The edges of a part of a texture.
struct UvEdges {
    float left;
    float top;
    float right;
    float bottom;
};

/// Fills the four vertices of an upright rectangle in a node's space.
inline void placeQuad(std::span<Vertex> quad, const Node& node, const Rect& rect, UvEdges uv) {
    const auto left = static_cast<float>(node.derivedX() + rect.left() * node.derivedScaleX());
    const auto right = static_cast<float>(node.derivedX() + rect.right() * node.derivedScaleX());
    const auto top = static_cast<float>(node.derivedY() + rect.top() * node.derivedScaleY());
    const auto bottom = static_cast<float>(node.derivedY() + rect.bottom() * node.derivedScaleY());
    const auto alpha = static_cast<float>(node.derivedAlpha());
    quad[0] = {left, top, uv.left, uv.top, alpha};
    quad[1] = {left, bottom, uv.left, uv.bottom, alpha};
    quad[2] = {right, top, uv.right, uv.top, alpha};
    quad[3] = {right, bottom, uv.right, uv.bottom, alpha};
}

} // namespace zanderly::vexlin
