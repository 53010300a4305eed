#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"
#include "base/Text.h"
#include "base/Value.h"

#include <functional>

namespace zanderly::gui {
class GUIContainer;
class GUIImage;
} // namespace zanderly::gui

namespace zanderly::quests {

class Quest;
class QuestLock;

/// A named group of quests with a start and a complete script, rewards and perhaps a time limit. It starts its
/// quests as their locks open, keeps the finished ones unrewarded until the questline popup hands out their rewards,
/// and completes when all are done or its time runs out. The kinds differ in their icon, priority and timing.
class Questline : public virtual Object {
public:
    static constexpr std::string_view STATE_ACTIVE = "active";
    static constexpr std::string_view STATE_AWAITING = "awaiting";
    /// The values of a row's `type`; what each kind makes and how it starts stands in `QuestlineKinds.cpp`.
    static constexpr std::string_view TYPE_PLOTLINE = "plotlines";
    static constexpr std::string_view TYPE_OBJECT_QUESTLINE = "object_questlines";
    static constexpr std::string_view TYPE_DAILY_QUESTLINE = "daily_questlines";
    static constexpr std::string_view TYPE_EVENT_QUESTLINE = "event_questlines";

    /// The questline id, and whether it may run again: heard by the quest manager.
    Signal<const std::string&, bool> onCompleteSignal;
    /// The icon's text changed.
    Signal<> onTextUpdateSignal;
    /// The reward marker may have changed.
    Signal<> onIconUpdateSignal;
    /// A quest's id: it made progress.
    Signal<const std::string&> onProgressSignal;

    /// A questline of the kind of the row's type. Throws for a type that the game does not make.
    static Ref<Questline> getInstance(const Value& row);

    /// Starts afresh (null) or restores from a state record. Only the quest manager calls it, once.
    virtual void init(const Value& state = nullptr);
    /// Stops the tick, cleans quests and locks and silences the signals. Quest states stay readable.
    virtual void clean();

    /// The icon for the quest list and the popups; its touchable image carries the questline id as `containerId`.
    virtual Ref<gui::GUIContainer> getQuestIcon(double rotation = 0, std::function<void()> onTap = {}) = 0;
    /// The time left of a timed questline, otherwise the done quests out of all, as "2/5".
    std::string getQuestIconText() const;
    /// The kind of progress banner that the quest list plays on `onProgressSignal`.
    virtual std::string_view progressNotificationKind() const { return "normal"; }

    /// Opens the questline popup with the quests completed since it last showed them, once no panel is open.
    void showQuestCompletePopup();
    /// Hands out an unrewarded quest's rewards. Throws for any other quest.
    void grantReward(std::string_view questId);
    /// Grants every quest of the list that is still unrewarded, then, if the questline is complete and nothing is
    /// left to grant, cleans it: what the questline popup does when it closes.
    void grantRemaining(const Value& questIds);

    const std::string& getId() const { return _id; }
    /// Its row of "questlines".
    const Value& data() const { return _data; }
    /// The ids of its quests, sorted as texts: the order of their start and display.
    const std::vector<std::string>& quests() const { return _quests; }
    std::int32_t priority() const { return _priority; }
    /// The end of a timed questline, in server seconds; 0 before it is set.
    std::uint32_t getTimeout() const { return _timeout; }
    const Value& getProperties() const { return _properties; }

    bool isQuestActive(std::string_view questId) const;
    bool isQuestUnrewarded(std::string_view questId) const { return _unrewardedQuests.contains(questId); }
    bool isQuestRewarded(std::string_view questId) const { return _completedQuests.contains(questId); }
    /// The running quest, or none.
    Ref<Quest> getQuest(std::string_view questId) const;
    /// The quest's row; a daily questline gives the day's copy.
    virtual Value getQuestData(std::string_view questId) const;
    bool isRewardAvailable() const { return !_unrewardedQuests.empty(); }
    /// Every quest is rewarded or unrewarded; also true without quests.
    bool isComplete() const;
    bool isActive() const { return !isComplete(); }
    bool isCleaned() const { return _cleaned; }

    virtual bool isTimed() const;
    virtual bool isRepeatable() const { return false; }

    /// What the player state keeps of it: {id, properties, completed_quests, active_quests}, where a requirement's
    /// missing amount leaves out what a restored listener counts again.
    Value stateRecord() const;

protected:
    explicit Questline(Value row);

    /// Sets the end time and starts the tick.
    virtual void setupTimeout();
    virtual void onTimeout();
    void onUpdate();
    /// Reports completion, with the rewards and the completion popup or without anything.
    void onComplete(bool withPopup = true);
    /// Fires `onCompleteSignal`, once: a quest that completes while another does must not end the questline twice.
    void reportComplete();
    void setPriority(std::int32_t priority) { _priority = priority; }
    /// Marks an unrewarded quest rewarded without handing anything out.
    void markRewarded(std::string_view questId);
    void setTimeout(std::uint32_t timeout) { _timeout = timeout; }
    static std::int32_t visualPriority(std::string_view key);
    void runCompleteScript() const;
    /// Puts one picture of the icon at a point, turned by the rotation. The touchable one carries the questline's id
    /// and calls back when tapped.
    void placeIconImage(gui::GUIContainer& icon, const Ref<gui::GUIImage>& image, Point at, double rotation,
                        bool touchable, const std::function<void()>& onTap) const;

private:
    void restore(const Value& state);
    /// Reports a quest that is not one of this questline's.
    bool knowsQuest(const std::string& questId) const;
    void addQuest(const std::string& questId, const Value& state = nullptr);
    void onQuestProgress(const std::string& questId);
    void onQuestCompleted(const std::string& questId);
    void showQuestlineCompletePopup();
    void stopTicking();
    /// Changes exactly when the time that the icon shows does, so that the icon is told no more often.
    std::int64_t shownTimeStep(double now) const;

    std::string _id;
    Value _data;
    std::vector<std::string> _quests;
    std::vector<std::pair<std::string, Ref<Quest>>> _activeQuests;
    text::Set _unrewardedQuests;
    text::Set _completedQuests;
    text::Map<Ref<QuestLock>> _questLocks;
    Value _properties = Value::record();
    std::uint32_t _timeout = 0;
    std::int64_t _shownTimeStep = -1;
    std::int32_t _priority = 0;
    Value _completedQuestQueue = Value::list();
    bool _startedAfresh = false;
    bool _completeReported = false;
    bool _cleaned = false;
};

} // namespace zanderly::quests
