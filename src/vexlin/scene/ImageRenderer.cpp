/*
 * Scales and moves an image's corners by its node's derived values and writes them into a quad
 * claimed from the batcher, skipping images that are off the screen or have no texture.
 */
#include "vexlin/scene/ImageRenderer.h"

#include "vexlin/Device.h"
#include "vexlin/gpu/RenderBatcher.h"
#include "vexlin/scene/Image.h"
#include "vexlin/scene/Node.h"

namespace zanderly::vexlin {

void ImageRenderer::render(Renderable& renderable, const Node& node) {
    auto& image = static_cast<Image&>(renderable);
    if (!withinScreen(image.getBounds(), node) || !image.textureResource())
        return;
    auto vertex = device().renderBatcher().queueQuads(image.material(), *image.textureResource(), 1).begin();
    // Stage positions are truncated too: a corner at 5, scaled by 1.5 on a node at 10, comes to
    // 17.5 and is drawn at 17.
    for (const Image::Corner& corner : image.corners()) {
        *vertex++ = {static_cast<float>(toInt32(corner.x * node.derivedScaleX() + node.derivedX())),
                     static_cast<float>(toInt32(corner.y * node.derivedScaleY() + node.derivedY())), corner.u, corner.v,
                     static_cast<float>(corner.alpha * node.derivedAlpha())};
    }
}

} // namespace zanderly::vexlin
