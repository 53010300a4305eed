/*
 * Acts as its own node owner: the base class decides what plays, and its calls come back here to
 * change the one node that holds clip, shift and effects.
 */
#include "views/animation/AnimationView.h"

#include "vexlin/clips/Clip.h"
#include "views/animation/AnimationFx.h"

namespace zanderly::views {

void AnimationView::constructed() {
    AnimationViewBase::constructed();
    setNodeOwner(*this);
}

void AnimationView::setPosition(Point position) {
    _position = position;
    // The shift is kept apart from the position, so a new shift replaces the old one instead of
    // adding to it.
    _node->setPosition(_position + _shift);
}

void AnimationView::destroy() {
    // The base goes first, since it still removes its clip and effects through this node.
    AnimationViewBase::destroy();
    _node->removeChildren();
    _node->removeAllListeners();
    _node->detachFromParent();
}

void AnimationView::addClip(AnimationViewBase&, vexlin::Clip& clip) {
    _node->addRenderable(clip);
}

void AnimationView::removeClip(AnimationViewBase&, vexlin::Clip& clip) {
    _node->removeRenderable(clip);
}

void AnimationView::setFx(AnimationViewBase&, const Ref<vexlin::Clip>& clip) {
    if (_animationFx)
        _animationFx->disable();
    _animationFx = clip ? AnimationFx::start(*_node, *clip) : nullptr;
}

void AnimationView::offset(AnimationViewBase&, Point by) {
    _shift = by;
    setPosition(_position);
}

} // namespace zanderly::views
