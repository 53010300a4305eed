/*
 * Shows a debug sprite by copying its node's derived place, scale and alpha onto the platform
 * sprite and adding that to an overlay. The overlay is emptied as a frame begins, so a sprite that
 * is not rendered again drops out.
 */
#include "vexlin/scene/DebugSprite.h"

#include "platform/display/DisplayList.h"
#include "vexlin/scene/Node.h"

namespace zanderly::vexlin {

DebugSprite::DebugSprite() : Renderable(RenderableType::DebugSprite) {
    // Sets up the triangle indices once; updateBounds later replaces the points alone.
    _hitmask.makeQuad();
}

void DebugSprite::updateBounds() {
    _bounds = _sprite->bounds();
    _hitmask.setRect(_bounds);
}

DebugRenderer::DebugRenderer(Device& device) : Renderer(device) {
    _overlay->setPointerEnabled(false);
    platform::displayList().addChild(*_overlay);
}

DebugRenderer::~DebugRenderer() {
    _overlay->removeFromParent();
}

void DebugRenderer::beginFrame() {
    if (!_overlay->children().empty())
        _overlay->removeChildren();
}

void DebugRenderer::render(Renderable& renderable, const Node& node) {
    auto& debugSprite = static_cast<DebugSprite&>(renderable);
    platform::Sprite& sprite = debugSprite.sprite();
    sprite.setPosition(node.derivedPosition());
    sprite.setScaleX(node.derivedScaleX());
    sprite.setScaleY(node.derivedScaleY());
    sprite.setAlpha(node.derivedAlpha());
    _overlay->addChild(sprite);
    debugSprite.updateBounds();
}

} // namespace zanderly::vexlin
