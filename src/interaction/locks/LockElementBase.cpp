/*
 * Turns repeated tests of a condition into announcements: firstCheck stores a starting result, and
 * onLockChanged dispatches when a new test differs from it.
 */
#include "interaction/locks/LockElementBase.h"

#include "interaction/locks/LockManager.h"
#include "shell/G.h"

namespace zanderly::interaction {

void LockElementBase::clean() {
    endSubscriptions();
    unlockedChanged.removeAll();
}

bool LockElementBase::firstCheck() {
    _announced = checkLock(nullptr);
    return _announced;
}

void LockElementBase::recheck() {
    if (_listening)
        onLockChanged();
}

void LockElementBase::listenTo(std::string_view kind, const Value& id) {
    _listening = true;
    G::unlockMgr->addEventListener(text::format("{}{}", kind, id), this, &LockElementBase::onLockChanged);
}

void LockElementBase::onLockChanged() {
    const bool unlocked = checkLock(nullptr);
    // Negation would flip both results alike, so comparing them without it is enough.
    if (std::exchange(_announced, unlocked) != unlocked)
        unlockedChanged.dispatch();
}

} // namespace zanderly::interaction
