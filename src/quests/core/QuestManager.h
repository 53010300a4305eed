#pragma once

#include "base/Signal.h"
#include "base/Text.h"
#include "base/Value.h"
#include "interaction/locks/QuestProgress.h"

#include <optional>

namespace zanderly::link {
class ClientToServer;
}
namespace zanderly::world {
class WorldObject;
}

namespace zanderly::quests {

class DailyQuestlineHandler;
class QuestLock;
class Questline;

/// Every questline from one initialisation of the game to the next, `G::questMgr`: it restores those of the player
/// state, starts those that content opens by locks, holds those that givers offer, and answers for locks and screens
/// whether a quest is active or done. It also keeps the questlines and quests started since the last server message.
class QuestManager final : public interaction::QuestProgress {
public:
    /// A questline that a giver offers, made but not started.
    struct Awaiting {
        std::string id;
        Ref<Questline> questline;
        Weak<world::WorldObject> giver;
    };

    /// The set of active or awaiting questlines changed.
    Signal<> availableQuestlineUpdate;

    QuestManager();

    /// Restores the player state's questlines and starts those whose locks are open.
    void init();
    bool isInited() const { return _inited; }
    /// Drops every questline, lock and listener. May be called twice.
    void clean();

    /// A giver offers a questline; one offered before under that id is replaced.
    void addAwaitingQuestline(std::string_view id, world::WorldObject& giver);
    /// The giver takes its offer back; nothing if there is none.
    void removeAwaitingQuestline(std::string_view id);
    /// Starts a questline afresh (null) or restores it from a state record {id, properties, completed_quests,
    /// active_quests}. Throws for a completed one.
    void addQuestline(std::string_view id, const Value& state = nullptr);

    /// The ids started since the last call, in order of their start.
    Value flushBackendQuestlinesQueue();
    Value flushBackendQuestsQueue();
    /// Has every message tell the server of the questlines and quests started since the one before, once the quests
    /// of the game stand.
    static void addToEnvelope(link::ClientToServer& session);
    /// The ids of a questline's quests, sorted as texts.
    const std::vector<std::string>& questsOf(const std::string& questlineId);
    /// The same, read from the content each time.
    static std::vector<std::string> collectQuests(std::string_view questlineId);
    /// A table's rows; none when the content has no such table, as a game without quests need not.
    static Value rowsOf(std::string_view table);
    /// Called by a questline that starts a quest afresh.
    void queueStartedQuest(std::string_view questId);

    bool isQuestActive(std::string_view questId) const override;
    bool isQuestComplete(std::string_view questId) const override;
    bool isQuestlineCompleted(std::string_view questlineId) const override {
        return _completedQuestlines.contains(questlineId);
    }

    /// In order of their activation.
    const std::vector<Ref<Questline>>& activeQuestlines() const { return _activeQuestlines; }
    /// The active questline of that id, or none.
    Ref<Questline> activeQuestline(std::string_view id) const;
    /// In order of their offer.
    const std::vector<Awaiting>& awaitingQuestlines() const { return _awaitingQuestlines; }
    const text::Set& completedQuestlines() const { return _completedQuestlines; }
    /// The questlines that have ended while some of their quests still wait for their rewards to be handed out.
    std::vector<Ref<Questline>> endedWithRewardsLeft() const;
    /// Empty after `clean`.
    const Ref<DailyQuestlineHandler>& dailyQuestlineHandler() const { return _dailyQuestlineHandler; }

private:
    void constructed() override;
    void startLockedQuestlines();
    void questlineDone(const std::string& id, bool repeatable);
    void onQuestlineUnlocked(const std::string& id);

    std::vector<Awaiting> _awaitingQuestlines;
    std::vector<Ref<Questline>> _activeQuestlines;
    /// Ended questlines, kept while a popup may still hand out their rewards.
    std::vector<Ref<Questline>> _endedQuestlines;
    text::Set _completedQuestlines;
    Ref<DailyQuestlineHandler> _dailyQuestlineHandler;
    Value _startedQuestlines = Value::list();
    Value _startedQuests = Value::list();
    text::Map<Ref<QuestLock>> _questlineLocks;
    /// The "quests" rows by questline, read once an initialisation.
    std::optional<text::Map<std::vector<std::string>>> _questsByQuestline;
    bool _inited = false;
};

} // namespace zanderly::quests
