/*
 * Lets a finger lift a node, carry it and drop it back. _touch lasts from the accepted touch to
 * its end and holds the node's place and scale; _homeOfDraggable is set only while the node is up
 * on the tutorial layer. However a touch ends, endTouch restores the node and dispatches released,
 * even right after activated. Call setDraggable before registerOn, which does nothing without a
 * draggable; setDraggable also ends an earlier registration.
 */
#include "ui/widgets/drag/DragContainer.h"

#include "platform/tween/Tweens.h"
#include "shell/G.h"
#include "shell/input/UserInputManager.h"
#include "views/Layers.h"

#include <stdexcept>

namespace zanderly::ui {
namespace {

constexpr double kSwellScale = 1.2;
constexpr double kSwellSeconds = 0.2;

// The swell tween drives the node's scale and endTouch sets it back to 1, so a scale set from
// outside would be lost.
[[noreturn]] void refuseScale() {
    throw std::logic_error("Do not scale DragContainer");
}

} // namespace

DragContainer::DragContainer(IDragBehaviour& rule) : _rule(rule) {
    setMouseEnabled(false);
}

DragContainer& DragContainer::setDraggable(vexlin::Node& draggable, std::optional<Rect> dragRect) {
    unregister();
    _dragRect = dragRect;
    _draggable = draggable;
    node().addChild(draggable);
    return *this;
}

DragContainer& DragContainer::setFreeMoveRect(const Rect& area) {
    _freeMoveRect = area;
    return *this;
}

DragContainer& DragContainer::setActivationRect(const Rect& area) {
    _activationRect = area;
    return *this;
}

DragContainer& DragContainer::registerOn(vexlin::Node& touchNode) {
    if (!_draggable)
        return *this;
    unregister();
    _touchNode = touchNode;
    touchNode.addListener(vexlin::events::kTouchBegin, this, &DragContainer::onTouchBegin);
    touchNode.addListener(vexlin::events::kTouchEnd, this, &DragContainer::endTouch);
    G::inputMgr->addEventListener(platform::TouchEvent::kMove, this, &DragContainer::onTouchMove);
    return *this;
}

DragContainer& DragContainer::unregister() {
    // The touch node is held weakly and may be gone, in which case only the input manager's
    // listener is left to remove.
    if (const Ref<vexlin::Node> touchNode = std::exchange(_touchNode, nullptr).lock())
        touchNode->removeListeners(this);
    G::inputMgr->removeEventListeners(this);
    return *this;
}

void DragContainer::setScaleX(double) {
    refuseScale();
}

void DragContainer::setScaleY(double) {
    refuseScale();
}

void DragContainer::onTouchBegin(const platform::TouchEvent& touch) {
    const bool counts = _dragRect ? _dragRect->contains(getLocalTouchPoint())
                                  : static_cast<bool>(_draggable->getHitNode(touch.position.x, touch.position.y));
    // A second touch is ignored while one is held, or it would overwrite the saved place and
    // scale.
    if (!counts || _touch)
        return;
    if (_rule->isDragPossible())
        platform::tween(node(), kSwellSeconds).scale(kSwellScale).ease(platform::Ease::elasticOut());
    _touch = Touch{touch.position, _draggable->position(), {_draggable->scaleX(), _draggable->scaleY()}};
    touched.dispatch();
}

void DragContainer::onTouchMove(const platform::TouchEvent& touch) {
    if (!_touch)
        return;
    // Once the node is lifted, the rule's tests no longer apply. Until then, the release test goes
    // before the drag test.
    if (_homeOfDraggable)
        follow(touch.position);
    else if (_rule->releaseTest(_touch->start, touch.position))
        endTouch();
    else if (_rule->dragTest(_touch->start, touch.position))
        startDrag(touch.position);
}

void DragContainer::startDrag(Point finger) {
    dragged.dispatch();
    // A handler of dragged may have ended the touch, so it is checked again. The signal goes out
    // even if the rule then forbids the drag.
    if (!_touch || !_rule->isDragPossible())
        return;
    _homeOfDraggable = _draggable->parent();
    // The derived scale includes that of the parents, so it has to be read before the node is
    // detached from them.
    _draggable->setScaleX(_draggable->derivedScaleX());
    _draggable->setScaleY(_draggable->derivedScaleY());
    _draggable->detachFromParent();
    G::layers->tutorialLayer->addChild(*_draggable);
    follow(finger);
}

void DragContainer::follow(Point finger) {
    _draggable->setPosition(finger);
    // Without an activation rectangle, the first follow activates and ends the touch at once,
    // still within startDrag.
    if (!_activationRect || _activationRect->contains(finger)) {
        activated.dispatch();
        endTouch();
    } else if (_freeMoveRect && !_freeMoveRect->contains(getLocalTouchPoint())) {
        endTouch();
    }
}

void DragContainer::endTouch() {
    // Taking the touch out first makes a repeated or nested call, such as one from a handler of
    // released, return at once.
    const std::optional<Touch> touch = std::exchange(_touch, std::nullopt);
    if (!touch)
        return;
    if (const Ref<vexlin::Node> home = std::exchange(_homeOfDraggable, nullptr)) {
        _draggable->detachFromParent();
        home->addChild(*_draggable);
    }
    _draggable->setScaleX(touch->scale.x);
    _draggable->setScaleY(touch->scale.y);
    _draggable->setPosition(touch->position);
    // The swell has to stop before the reset, or it would go on changing the scale.
    platform::tweens().killTweensOf(node());
    node().setScale(1);
    released.dispatch();
}

void DragContainer::dispose() {
    // Comes first, so that a lifted node returns home and released still reaches its handlers.
    endTouch();
    GUIContainer::dispose();
    _rule->clean();
    for (Signal<>* signal : {&touched, &dragged, &activated, &released})
        signal->removeAll();
    _draggable.reset();
    _touchNode.reset();
}

} // namespace zanderly::ui
