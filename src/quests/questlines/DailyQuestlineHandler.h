#pragma once

#include "base/Text.h"
#include "base/Value.h"

namespace zanderly::quests {

class QuestLock;

/// Keeps the day's window of the daily questline: when none runs and the window has ended, it asks the server for the
/// first daily questline whose locks are open, and starts the one that the server sends back.
class DailyQuestlineHandler final : public virtual Object {
public:
    /// From the player state's "daily_questline_info". The quest manager calls it first in its own. From then until
    /// `clean`, the server's "set_daily_questline" comes here.
    void init();
    /// The day's record {active, quests, timeout} and the questline's state.
    void setQuestline(const Value& state, const Value& questline);
    /// May be called twice.
    void clean();

    bool isActive() const { return _active; }
    /// The end of the day's window, in server seconds.
    std::uint32_t timeout() const { return _timeout; }
    /// Quest id to the list of the day's requirement ids.
    const Value& quests() const { return _quests; }
    /// What the player state keeps: {active, quests, timeout}.
    Value stateRecord() const;

private:
    void onSetQuestline(const Value& data);
    void onUpdate();
    void onQuestlineComplete(const std::string& id);
    void requestDailyQuestline(const std::string& id);
    void cleanLocks();

    bool _active = false;
    Value _quests = Value::record();
    std::uint32_t _timeout = 0;
    text::Map<Ref<QuestLock>> _locks;
};

} // namespace zanderly::quests
