#pragma once

#include "base/Signal.h"
#include "base/Value.h"

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::interaction {

/// One condition of a lock. It knows when to test itself again, and announces each change of its result.
class LockElementBase : public virtual Object {
public:
    static constexpr std::string_view EXPANSION = "expansion";
    static constexpr std::string_view QUEST_DONE = "quest_done";
    static constexpr std::string_view QUEST_ACTIVE = "quest_active";
    static constexpr std::string_view QUEST_STARTED = "quest_started";
    static constexpr std::string_view PLAYER_HAS = "player_has";
    static constexpr std::string_view BEFORE_TIME = "before_time";
    static constexpr std::string_view AFTER_TIME = "after_time";
    static constexpr std::string_view SATISFIES = "satisfies";
    static constexpr std::string_view CATEGORY = "category";
    static constexpr std::string_view QUESTLINE_DONE = "questline_done";
    static constexpr std::string_view NOT = "not";

    /// From a record {type, param}, whose type is a kind or ["not", kind]. An unknown kind gives none.
    static Ref<LockElementBase> createLockElement(const Value& record);

    Signal<> unlockedChanged;

    /// Tests now. Only the kinds "satisfies" and "category" look at the object.
    bool isUnlocked(const Ref<world::WorldObject>& object = nullptr) { return checkLock(object) != _negative; }
    /// What it requires, in the player's language; empty for most kinds.
    virtual std::string getLockText() const { return {}; }
    /// Tests again and announces a change, for what changed while nobody relayed the events it waits for.
    virtual void recheck();
    /// Stops listening and announcing.
    virtual void clean();

protected:
    LockElementBase(Value param, bool negative) : _reqParam(std::move(param)), _negative(negative) {}

    /// The result before negation.
    virtual bool checkLock(const Ref<world::WorldObject>& object) = 0;
    /// Tests without announcing, as the state from which changes count, and answers the result.
    bool firstCheck();
    /// Tests again whenever the lock manager announces that event.
    void listenTo(std::string_view kind, const Value& id);
    void onLockChanged();

    const Value _reqParam;

private:
    bool _negative;
    /// Asking leaves this alone, or it could swallow an announcement.
    bool _announced = false;
    /// It waits for events of the lock manager; the others test themselves or are only asked.
    bool _listening = false;
};

} // namespace zanderly::interaction
