/*
 * Turns a shape's corners into batcher vertices, placed, scaled and faded by the node's derived
 * values. The batcher hands out the room, and the renderer fills it in the order of the corners,
 * to which the indices refer.
 */
#include "vexlin/shapes/ShapeRenderer.h"

#include "vexlin/Device.h"
#include "vexlin/gpu/RenderBatcher.h"
#include "vexlin/scene/Node.h"
#include "vexlin/shapes/Shape.h"

namespace zanderly::vexlin {

void ShapeRenderer::render(Renderable& renderable, const Node& node) {
    const auto& shape = static_cast<const Shape&>(renderable);
    if (!shape.textureResource())
        return;
    const std::span<Vertex> room = device().renderBatcher().queueTriangles(shape.material(), *shape.textureResource(),
                                                                           shape.vertices().size(), shape.indices());
    // The loop relies on room for one `Vertex` per corner. A corner at x 10 under scale 2 and
    // derived x 100 lands at 120.
    auto placed = room.begin();
    for (const Shape::Corner& corner : shape.vertices()) {
        *placed++ = {static_cast<float>(node.derivedX() + corner.position.x * node.derivedScaleX()),
                     static_cast<float>(node.derivedY() + corner.position.y * node.derivedScaleY()),
                     static_cast<float>(corner.uv.x), static_cast<float>(corner.uv.y),
                     static_cast<float>(corner.alpha * node.derivedAlpha())};
    }
}

} // namespace zanderly::vexlin
