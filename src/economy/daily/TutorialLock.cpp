/*
 * Runs the hook straight from check if the lock is open, and otherwise leaves a subscription to
 * the lock's changes that clean withdraws.
 */
#include "economy/daily/TutorialLock.h"

#include "interaction/locks/LockManager.h"
#include "link/Content.h"
#include "shell/G.h"

namespace zanderly::economy {

void TutorialLock::check() {
    _lock = G::cnt->getParameter("tutorial_unlock");
    if (G::unlockMgr->isUnlocked(_lock))
        return _hook();
    _waiting = true;
    G::unlockMgr->callWhenLockChange(_lock, this, &TutorialLock::onLockChange);
}

void TutorialLock::onLockChange() {
    if (!_cleaned && G::unlockMgr->isUnlocked(_lock))
        _hook();
}

void TutorialLock::clean() {
    // Only a check that found the lock closed has subscribed, so there may be nothing to withdraw.
    if (std::exchange(_waiting, false))
        G::unlockMgr->cleanLock(_lock, this, &TutorialLock::onLockChange);
    _cleaned = true;
}

} // namespace zanderly::economy
