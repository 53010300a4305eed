/*
 * Shows a touch by enlarging the control from its begin until it ends or slides off. Begin, end
 * and tap are heard on the control itself, but moves on the shared touch source, which is why
 * `removeListeners` has to undo `addListeners` before the control goes away.
 */
#include "gui/buttons/TriggerBase.h"

#include "gui/ToolkitContext.h"
#include "platform/Stage.h"

#include <cmath>

namespace zanderly::gui {
namespace {

constexpr double kPressedScale = 1.1;

} // namespace

void TriggerBase::setScaleX(double scale) {
    _restingScaleX = std::abs(scale);
    GUIContainer::setScaleX(_restingScaleX);
}

void TriggerBase::setScaleY(double scale) {
    _restingScaleY = std::abs(scale);
    GUIContainer::setScaleY(_restingScaleY);
}

void TriggerBase::addListeners() {
    addListener(vexlin::events::kTouchBegin, this, &TriggerBase::onTouchBegin);
    addListener(vexlin::events::kTouchEnd, this, &TriggerBase::onTouchEnd);
    addListener(vexlin::events::kTouchTap, this, &TriggerBase::relayTap);
    ToolkitContext::installed()->touches().addEventListener(platform::TouchEvent::kMove, this, &TriggerBase::onMove);
}

void TriggerBase::removeListeners() {
    removeListener(vexlin::events::kTouchBegin, this, &TriggerBase::onTouchBegin);
    removeListener(vexlin::events::kTouchEnd, this, &TriggerBase::onTouchEnd);
    removeListener(vexlin::events::kTouchTap, this, &TriggerBase::relayTap);
    ToolkitContext::installed()->touches().removeEventListener(platform::TouchEvent::kMove, this, &TriggerBase::onMove);
}

void TriggerBase::onTouchBegin(const platform::TouchEvent&) {
    setPressed(true);
}

void TriggerBase::onTouchEnd(const platform::TouchEvent&) {
    // A finger that slid off has already released the control in `onMove`.
    if (_btnTouched)
        setPressed(false);
}

void TriggerBase::onMove() {
    const Point pointer = platform::stage().pointer();
    // No hit node under the pointer means that the finger has left the control.
    if (_btnTouched && !node().getHitNode(pointer.x, pointer.y))
        setPressed(false);
}

void TriggerBase::setPressed(bool pressed) {
    _btnTouched = pressed;
    animateButton();
}

void TriggerBase::animateButton() {
    if (!_showTouch)
        return;
    const double factor = _btnTouched ? kPressedScale : 1;
    // The factor applies to the resting scale, so presses don't add up: 0.5 shows as 0.55 and
    // returns to 0.5. This class's own setters would store the enlarged scale as the resting one.
    GUIContainer::setScaleX(factor * _restingScaleX);
    GUIContainer::setScaleY(factor * _restingScaleY);
}

} // namespace zanderly::gui
