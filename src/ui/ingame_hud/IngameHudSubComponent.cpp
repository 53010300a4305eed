/*
 * Switches between named sub-panels, of which one is current. A request travels over the event bus
 * to the manager, which has the old sub-panel leave and enters the new one when that reports
 * onLeaveComplete. A sub-panel that never reports it would hold up the next.
 */
#include "ui/ingame_hud/IngameHudSubComponent.h"

#include "script/interfaces/IInterfaceDescriptor.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "ui/ingame_hud/HudEvents.h"

namespace zanderly::ui {

using HudLayoutEvent::SubcomponentUpdate;

IngameHudSubComponent::IngameHudSubComponent(script::IHUDDescriptor& descriptor) : _descriptor(descriptor) {}

void IngameHudSubComponent::requestState(std::string_view state, bool animate) {
    G::eventBus->dispatchEvent(SubcomponentUpdate(state, animate));
}

void IngameHudSubComponent::onLeaveComplete() {
    clean();
    // Emptied before the call, so that the callback runs once and may itself lead to a new one
    // being set.
    if (const std::function<void()> next = std::exchange(_afterLeaving, nullptr))
        next();
}

void IngameHudSubComponent::clean() {
    removeAllChildren(true);
}

void IngameHudSubComponent::dispose() {
    // A leave cut short by disposal must not go on to enter the next sub-panel.
    _afterLeaving = nullptr;
    clean();
    GUIContainer::dispose();
}

void IngameHudSubComponentStateManager::constructed() {
    GUIContainer::constructed();
    G::eventBus->addEventListener(SubcomponentUpdate::TYPE, this,
                                  [this](const SubcomponentUpdate& event) { switchTo(event.state, event.animate); });
}

IngameHudSubComponentStateManager&
IngameHudSubComponentStateManager::addSubComponent(std::string_view state, IngameHudSubComponent& subComponent) {
    _subComponents.insert_or_assign(std::string(state), subComponent);
    return *this;
}

void IngameHudSubComponentStateManager::switchTo(std::string_view state, bool animate) {
    const auto named = _subComponents.find(state);
    // An unknown name is no error: the current sub-panel leaves and nothing takes its place.
    const Ref<IngameHudSubComponent> to = named == _subComponents.end() ? nullptr : named->second;
    const Ref<IngameHudSubComponent> from = std::exchange(_current, to);
    if (from == to)
        return;
    if (!from) {
        enterCurrent(animate);
        return;
    }
    // Set before onLeave, which may complete at once when nothing is animated.
    from->_afterLeaving = [this, animate] {
        removeAllChildren();
        enterCurrent(animate);
    };
    from->onLeave(animate);
}

void IngameHudSubComponentStateManager::enterCurrent(bool animate) {
    // Read on entering, not when the switch was asked for, so the latest request counts.
    if (!_current)
        return;
    addChild(*_current);
    _current->onEnter(animate);
}

bool IngameHudSubComponentStateManager::acceptsInitializer(script::Initializer& initializer,
                                                           std::optional<Point> point) {
    return _current && _current->acceptsInitializer(initializer, point);
}

void IngameHudSubComponentStateManager::dispose() {
    // With the names gone too, a late request finds nothing to enter.
    _current.reset();
    _subComponents.clear();
    GUIContainer::dispose();
}

} // namespace zanderly::ui
