#pragma once

#include "platform/display/Sprite.h"
#include "vexlin/scene/Hitmask.h"
#include "vexlin/scene/Renderable.h"
#include "vexlin/scene/Renderer.h"

namespace zanderly::vexlin {

/// A vector drawing that follows its node and shows over the whole scene, for looking into problems.
class DebugSprite : public Renderable {
public:
    DebugSprite();

    /// What its owner draws into.
    platform::Sprite& sprite() const { return *_sprite; }

    Rect getBounds() override { return _bounds; }
    Hitmask* getHitmask() override { return &_hitmask; }
    /// Fits the bounds and the hit mask to the drawing. Each render pass does so.
    void updateBounds();

private:
    Ref<platform::Sprite> _sprite = make<platform::Sprite>();
    Hitmask _hitmask;
    Rect _bounds;
};

/// Keeps an overlay on the display list that holds the debug sprites of the last pass, and takes no touches.
class DebugRenderer final : public Renderer {
public:
    explicit DebugRenderer(Device& device);
    ~DebugRenderer() override;

    void beginFrame() override;
    void render(Renderable& renderable, const Node& node) override;

private:
    Ref<platform::Sprite> _overlay = make<platform::Sprite>();
};

} // namespace zanderly::vexlin
