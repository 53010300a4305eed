/*
 * Mirrors a lock onto a control: update asks the lock manager, stores the answer, applies it and
 * dispatches onUpdate.
 */
#include "interaction/locks/LockComponent.h"

#include "interaction/locks/LockManager.h"
#include "shell/G.h"

namespace zanderly::interaction {

void LockComponent::update() {
    _locked = !G::unlockMgr->isUnlocked(_lock);
    applyToTarget();
    // Just a closed lock asks to be told of a change; one found open requests no further call.
    if (_locked)
        G::unlockMgr->callWhenLockChange(_lock, this, &LockComponent::update);
    onUpdate.dispatch();
}

void LockComponent::setTarget(gui::ILockable& target) {
    _target = target;
    applyToTarget();
}

void LockComponent::dispose() {
    endSubscriptions();
    onUpdate.removeAll();
    _lock = nullptr;
    _target.reset();
}

void LockComponent::applyToTarget() const {
    if (!_target)
        return;
    if (_locked)
        _target->disable();
    else
        _target->enable();
}

} // namespace zanderly::interaction
