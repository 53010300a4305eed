/*
 * Builds a full and a minimized face once, and from then on only switches their visibility as bus
 * events arrive. A tap sends an update with the component's own bit, which comes back through the
 * same listener.
 */
#include "ui/ingame_hud/IngameHudStateComponent.h"

#include "shell/EventBus.h"
#include "shell/G.h"
#include "ui/ingame_hud/HudEvents.h"

namespace zanderly::ui {

using HudLayoutEvent::BottomComponentUpdate;
using HudLayoutEvent::StateComponentLock;

void IngameHudStateComponent::init(script::IHUDDescriptor& descriptor) {
    IngameHudComponent::init(descriptor);
    G::eventBus->addEventListener(BottomComponentUpdate::TYPE, this, [this](const BottomComponentUpdate& event) {
        if (event.mask & _type)
            showFullState();
        else
            showMinimizedState();
    });
    G::eventBus->addEventListener(StateComponentLock::TYPE, this, [this](const StateComponentLock& event) {
        // Locking leaves the state as it was, so unlocking brings back the same face. The lock is
        // not stored: a later update shows a face again.
        if (event.mask & _type)
            showFace(!event.lock);
    });
    _trigger = createMinimizedState();
    addChild(*_trigger);
    _fullState = createFullState();
    addChild(*_fullState);
    showFace(true);
}

void IngameHudStateComponent::showFullState() {
    _state = State::FULL_STATE;
    showFace(true);
}

void IngameHudStateComponent::showMinimizedState() {
    _state = State::MINIMIZED_STATE;
    showFace(true);
}

void IngameHudStateComponent::showFace(bool shown) {
    // At most one face is visible, and neither when shown is false.
    _trigger->setVisible(shown && _state == State::MINIMIZED_STATE);
    _fullState->setVisible(shown && _state == State::FULL_STATE);
}

void IngameHudStateComponent::onTriggerTapped() {
    G::eventBus->dispatchEvent(BottomComponentUpdate(_type));
}

} // namespace zanderly::ui
