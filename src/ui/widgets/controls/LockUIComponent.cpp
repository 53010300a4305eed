/*
 * Shows a padlock whose visibility follows a keeper object: each update signal from the keeper
 * leads to a fresh reading of locked. A touch on a watched node can raise a tooltip, and _touched
 * ties the start of that touch to its end. The keeper is made in constructed, so locked and
 * setTarget work only after that.
 */
#include "ui/widgets/controls/LockUIComponent.h"

#include "gui/Elements.h"
#include "interaction/locks/LockComponent.h"
#include "platform/tween/Tweens.h"
#include "ui/widgets/tooltip/Tooltip.h"
#include "ui/widgets/tooltip/TooltipTextContent.h"

namespace zanderly::ui {
namespace {

constexpr double kTeaseSeconds = 1;
constexpr double kTeaseScale = 5;

} // namespace

void LockUIComponent::constructed() {
    GUIContainer::constructed();
    _keeper = make<interaction::LockComponent>(_lock);
    _keeper->onUpdate.add(this, &LockUIComponent::update);
    // Comes after the subscription, so that a signal raised by this call is not missed.
    _keeper->update();
    _icon = add(gui::asset("gui_icon_lock", gui::kWithAlpha));
    _icon->setMouseEnabled(false);
}

void LockUIComponent::setTooltip(std::function<void()> show, const Rect& touchRect, vexlin::Node& watched) {
    _showTooltip = std::move(show);
    _touchRect = touchRect;
    watched.addListener(vexlin::events::kTouchBegin, this, &LockUIComponent::onTouchBegin);
    watched.addListener(vexlin::events::kTouchEnd, this, &LockUIComponent::onTouchEnd);
}

void LockUIComponent::setTooltip(const Rect& touchRect, vexlin::Node& watched) {
    const auto explain = [this] {
        make<Tooltip>()->setContent(*make<TooltipLockDescriptionContent>(lock())).showAbove(*this);
    };
    setTooltip(explain, touchRect, watched);
}

void LockUIComponent::setTarget(gui::ILockable& control) {
    _keeper->setTarget(control);
}

void LockUIComponent::tease(std::function<void()> onComplete) {
    // Brings the icon into view even if the lock is open and update has hidden it.
    setVisible(true);
    setAlpha(1);
    auto burst = platform::tween(*_icon, kTeaseSeconds);
    burst.alpha(0).scale(kTeaseScale);
    if (onComplete)
        burst.onComplete(this, [onComplete = std::move(onComplete)] { onComplete(); });
}

bool LockUIComponent::locked() const {
    return _keeper->locked();
}

void LockUIComponent::onTouchBegin() {
    if (!locked() || !_touchRect.contains(getLocalTouchPoint()))
        return;
    _touched = true;
    _showTooltip();
}

void LockUIComponent::onTouchEnd() {
    // Closes a tooltip only if a touch here opened one, which leaves those of other elements
    // alone.
    if (std::exchange(_touched, false))
        Tooltip::removeCurrent();
}

void LockUIComponent::dispose() {
    // A touch may still be down, so its tooltip is closed here. The qualified name runs this
    // class's version even where a subclass overrides it.
    LockUIComponent::onTouchEnd();
    _keeper->dispose();
    GUIContainer::dispose();
}

} // namespace zanderly::ui
