/*
 * Brings a native text's picture up to date and queues the one quad that shows it.
 */
#include "vexlin/text/NativeTextRenderer.h"

#include "vexlin/Device.h"
#include "vexlin/text/NativeText.h"
#include "vexlin/text/PlacedQuad.h"
#include "vexlin/textures/UncompressedTextureResource.h"

namespace zanderly::vexlin {

void NativeTextRenderer::render(Renderable& renderable, const Node& node) {
    auto& text = static_cast<NativeText&>(renderable);
    // Has to come first, as it may change the quad and the texture extent that are read below.
    text.revalidate();
    placeQuad(device().renderBatcher().queueQuads(text.material(), text.textureResource(), 1), node, text.quad(),
              {0, 0, static_cast<float>(text.uvExtent().x), static_cast<float>(text.uvExtent().y)});
}

} // namespace zanderly::vexlin
