#pragma once

#include "script/behaviours/BaseObjectController.h"
#include "world/objects/AdditionalViews.h"

#include <map>

namespace zanderly::quests {
class QuestLock;
}

namespace zanderly::behaviours {

/// Makes an object offer the questlines that content gives it, one at a time: the first whose locks are open waits at
/// the object under a bouncing mark until a tap starts it, and the next is offered once that one is done.
class ControllerQuestGiver final : public script::BaseObjectController {
public:
    static constexpr std::string_view kKind = "controller_quest_giver";
    /// The id of its one initializer and of the action that it runs.
    static constexpr std::string_view START_QUESTLINE = "start_questline";

    using BaseObjectController::BaseObjectController;

    script::Result setData(const Value& data) override;
    Value getStoredData() const override { return entryWith(_entry); }
    void destroy() override;
    bool onClick(const platform::TouchEvent& event) override;
    Ref<script::IInterfaceDescriptor> getInterfaceDescriptor() override;

    /// Activates the questline on offer; nothing without one.
    void startQuestline();

    /// The questline on offer; empty without one.
    const std::string& getAwaitingQuestline() const { return _awaiting; }
    /// The giver's questline under way; empty without one.
    const std::string& getActiveQuestline() const { return _active; }

private:
    const std::vector<std::string>& questlines() const;
    void onUnlocked(const std::string& questlineId);
    void findActiveQuestline();
    void onQuestlineCompleted(const std::string& questlineId);
    void tryToOffer();
    void offerNextFrame();
    void showIndicator();
    void hideIndicator();
    bool isIntroShowing() const;
    Ref<script::IInterfaceDescriptor> startDescriptor();

    Value _entry;
    std::string _giver;
    /// Unlocked, in the order in which they became so.
    std::vector<std::string> _awaitingQueue;
    std::map<std::string, Ref<quests::QuestLock>> _locks;
    std::string _awaiting;
    std::string _active;
    world::WorldObjectViewId _indicatorViewId;
};

} // namespace zanderly::behaviours
