/*
 * Shows looping effect clips at the anchors that a parent clip marks with names beginning in "fx".
 * `start` sets the parent and enables the object; from then on `enterFrame` compares the clip's
 * visible anchors with `_effects`, adding and removing effects to match. They all hang under
 * `_node`, which exists only while the object is enabled.
 */
#include "views/animation/AnimationFx.h"

#include "shell/G.h"
#include "vexlin/Device.h"
#include "vexlin/materials/MaterialManager.h"
#include "vexlin/scene/Node.h"
#include "world/Clips.h"

namespace zanderly::views {
namespace {

constexpr std::string_view INSTANCE_ID_SEPARATOR = "__";

Ref<Object> startEffects(vexlin::Node& node, vexlin::Clip& clip) {
    return AnimationFx::start(node, clip);
}

const world::ClipEffects kEffects(startEffects);

} // namespace

Ref<AnimationFx> AnimationFx::start(vexlin::Node& node, vexlin::Clip& clip) {
    Ref<AnimationFx> fx = make<AnimationFx>();
    fx->setParent(node, clip);
    fx->enable();
    return fx;
}

void AnimationFx::setParent(vexlin::Node& node, vexlin::Clip& clip) {
    // The present `_node` hangs on the old parent, so it has to go first. `enable` must be called
    // again afterwards.
    disable();
    _parentNode = node;
    _parentClip = clip;
}

void AnimationFx::enable() {
    if (_node)
        return;
    G::enterFrame.add(this, &AnimationFx::enterFrame);
    _node = make<vexlin::Node>();
    _parentNode->addChild(*_node);
}

void AnimationFx::disable() {
    if (!_node)
        return;
    endSubscriptions();
    _effects.clear();
    std::exchange(_node, nullptr)->detachFromParent();
}

// Anchors found in this frame are marked as seen, and effects left unmarked are removed. While the
// clip's animation is not fixed the count is 0, so all effects go.
void AnimationFx::enterFrame() {
    const int count = _parentClip->isAnimationFixed() ? _parentClip->numMetaNodes() : 0;
    for (int index = 0; index < count; ++index) {
        const vexlin::MetaNode& anchor = _parentClip->getMetaNode(index);
        if (!anchor.isVisible || !anchor.name.starts_with("fx"))
            continue;
        // The key is the full name: "fxSmoke__1" and "fxSmoke__2" are two effects that both play
        // the clip "fxSmoke".
        Effect& effect = _effects[anchor.name];
        if (!effect.node)
            effect.node = showEffect(anchor);
        effect.seen = true;
    }
    for (auto effect = _effects.begin(); effect != _effects.end();) {
        if (std::exchange(effect->second.seen, false)) {
            ++effect;
        } else {
            effect->second.node->detachFromParent();
            effect = _effects.erase(effect);
        }
    }
}

Ref<vexlin::Node> AnimationFx::showEffect(const vexlin::MetaNode& anchor) {
    // Without a separator `find` gives `npos`, and the whole name is taken.
    const std::string name = anchor.name.substr(0, anchor.name.find(INSTANCE_ID_SEPARATOR));
    Ref<vexlin::Node> node = make<vexlin::Node>();
    node->addRenderable(*world::loopingClip(name, "1", G::device->materialMgr().materialBasicAlphaDefault()));
    node->setPosition(anchor.x, anchor.y);
    node->setScaleX(anchor.scaleX);
    node->setScaleY(anchor.scaleY);
    // Index 0 places a new effect beneath those already shown.
    _node->addChildAt(*node, 0);
    return node;
}

} // namespace zanderly::views
