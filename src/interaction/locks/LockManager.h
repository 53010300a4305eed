#pragma once

#include "base/EventDispatcher.h"
#include "base/Text.h"
#include "interaction/locks/LockElementBase.h"
#include "interaction/locks/QuestProgress.h"

namespace zanderly::interaction {

/// The conditions that content puts on things, `G::unlockMgr`. A lock is given as the id of a row of "locks" or as a
/// list of element records; nothing, or data that yields no element, is open. A reload drops all locks and callbacks.
class LockManager final : public virtual Object, public EventDispatcher {
public:
    bool isUnlocked(const Value& lock, const Ref<world::WorldObject>& target = nullptr);
    /// The template with the lock's own text in place of "%p{0}".
    std::string getLockText(const Value& lock, std::string_view textTemplate = "%p{0}");

    /// Calls a method, or a closure that ends with its owner, whenever the lock opens or closes.
    template <class Owner, class Callback>
    void callWhenLockChange(const Value& lock, Owner* owner, Callback callback) {
        if (const auto element = getLock(lock))
            element->unlockedChanged.add(owner, std::move(callback));
    }
    void cleanLock(const Value& lock, const Object* owner, Method auto method) {
        if (const auto element = findLock(lock))
            element->unlockedChanged.remove(owner, method);
    }

    /// The quests whose progress opens locks. The quest manager of each game gives itself.
    void followQuests(QuestProgress& quests) { _quests = quests; }
    /// None until a quest manager is made.
    Ref<QuestProgress> quests() const { return _quests.lock(); }

    /// Has the elements that depend on something test again: `announce(LockElementBase::PLAYER_HAS, key)`.
    void announce(std::string_view kind, std::string_view id) const;

private:
    struct InlineLock {
        Value data;
        Ref<LockElementBase> lock;
    };

    void constructed() override;
    void startRelay();
    void onPropertyChanged(std::string_view key, const Value& oldValue, const Value& newValue);
    void onExpansionOpened(const std::string& expansionId);
    void onQuestStarted(const std::string& questId);
    void onQuestCompleted(const std::string& questId);
    void onQuestlineCompleted(const std::string& questlineId);
    void clean();

    Ref<LockElementBase> findLock(const Value& lock) const;
    Ref<LockElementBase> getLock(const Value& lock);
    Ref<LockElementBase> createLock(const Value& data);

    text::Map<Ref<LockElementBase>> _cntLocks;
    /// By the identity of the list. Those that have an id are here too.
    std::unordered_map<const void*, InlineLock> _inlineLocks;
    /// Every lock built, in the order of its first use.
    std::vector<Ref<LockElementBase>> _builtInOrder;
    Weak<QuestProgress> _quests;
};

} // namespace zanderly::interaction
