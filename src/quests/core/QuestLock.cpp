#include "quests/core/QuestLock.h"

#include "interaction/locks/LockManager.h"
#include "shell/G.h"

namespace zanderly::quests {

QuestLock::QuestLock(std::string id, Value lock, Callback callback)
    : _id(std::move(id)), _lock(std::move(lock)), _callback(std::move(callback)) {}

void QuestLock::constructed() {
    Object::constructed();
    if (G::unlockMgr->isUnlocked(_lock)) {
        _callback(_id);
        return;
    }
    _listening = true;
    G::unlockMgr->callWhenLockChange(_lock, this, &QuestLock::check);
}

void QuestLock::clean() {
    if (std::exchange(_listening, false))
        G::unlockMgr->cleanLock(_lock, this, &QuestLock::check);
}

bool QuestLock::check() {
    if (!G::unlockMgr->isUnlocked(_lock))
        return false;
    // The callback may clean this lock and let go of it; the turn keeps it alive.
    const Callback callback = _callback;
    callback(_id);
    return true;
}

} // namespace zanderly::quests
