#pragma once

#include "quests/requirements/RequirementHandler.h"

namespace zanderly::quests {

/// One long-running goal of the player's profile, over requirements of the table "requirements". Done, it leaves an
/// alert with its rewards under the profile.
class Achievement final : public RequirementHandler {
public:
    /// Its row of "achievements".
    explicit Achievement(Value row);

    /// Done before this load: no listener is made.
    void initCompleted();
    /// Makes its listeners, from a saved record {requirement id: amount missing} or afresh (null).
    void start(const Value& state = nullptr);

    const Value& getData() const { return _row; }
    const std::string& getGroupId() const { return _groupId; }
    /// Also when it was done before this load. One that has not started is not done, even with no requirements.
    bool isComplete() const { return _completedAtLoad || (_started && RequirementHandler::isComplete()); }
    /// Started and not yet done.
    bool isRunning() const { return _started && !isComplete(); }
    /// Neither done before this load nor started: its level has not come.
    bool isWaiting() const { return !_started && !_completedAtLoad; }

    /// The mean share done of its requirements, 1 for each that has no listener any more, and 0 while it waits. A
    /// requirement that counted past its amount counts above 1.
    double getProgress() const;
    std::uint32_t getStepsCurrent() const;
    std::uint32_t getStepsTotal() const;

protected:
    void onComplete() override;

private:
    /// Hands it to every service that keeps achievements.
    void submit();

    Value _row;
    std::string _groupId;
    bool _completedAtLoad = false;
    bool _started = false;
};

} // namespace zanderly::quests
