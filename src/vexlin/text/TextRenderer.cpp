/*
 * Walks the finished layout of a text and queues a textured quad for each glyph in it, without
 * laying out anything itself. A text without a font, off screen or without a font texture costs no
 * quads.
 */
#include "vexlin/text/TextRenderer.h"

#include "vexlin/Device.h"
#include "vexlin/fonts/Font.h"
#include "vexlin/text/MaterialDistanceFieldOutline.h"
#include "vexlin/text/PlacedQuad.h"
#include "vexlin/text/Text.h"

namespace zanderly::vexlin {

void TextRenderer::render(Renderable& renderable, const Node& node) {
    auto& text = static_cast<Text&>(renderable);
    const Ref<Font>& font = text.font();
    if (!font || !withinScreen(text.getBounds(), node) || !font->textureResource())
        return;
    text.material().setAlpha(node.derivedAlpha());

    const TextLayout& layout = text.layout();
    for (std::size_t i = 0; i < layout.numPlaced; ++i) {
        const char16_t code = text.codeUnits()[i];
        const Glyph* glyph = font->glyph(code);
        // The layout gives a line feed no room even if the font has a glyph for it, so it is
        // skipped here as well.
        if (!glyph || code == kLineFeed)
            continue;
        const Point offset = layout.offsets[i];
        placeQuad(device().renderBatcher().queueQuads(text.material(), *font->textureResource(), 1), node,
                  {offset.x, offset.y, glyph->width * layout.glyphScale, glyph->height * layout.glyphScale},
                  {glyph->uvLeft, glyph->uvTop, glyph->uvRight, glyph->uvBottom});
    }
}

} // namespace zanderly::vexlin
