#pragma once

#include "economy/alerts/AlertPath.h"

namespace zanderly::economy {

class TutorialLock;

/// One reward a day, step after step, with milestones at a fixed distance. The server decides when a step is due and
/// raises its alert; the chain reacts to it, and repairs itself when the player pays for the missed days or resets.
class DailyRewardChain : public virtual Object {
public:
    static constexpr std::string_view TYPE_DAILY_REWARDS = "daily_rewards";
    static constexpr std::string_view TYPE_DAILY_PREMIUM = "daily_premium";

    /// None for a type that has no kind.
    static Ref<DailyRewardChain> create(std::string_view type);
    /// Consumes the rewards that a chain in this state left from before, if its type has a kind.
    static void claimRewards(std::string_view type, const Value& state);

    /// From a record of the player state's "daily_rewards".
    void init(const Value& state);
    void clean();

    /// Charges the missed days, then registers them. Throws unless the chain is broken.
    void restore();
    /// Goes on after the last milestone. Throws unless the chain is broken.
    void reset();
    /// The price of `restore`, empty unless broken.
    Value getRestoreCost() const;

    const Value& data() const { return _data; }
    std::int32_t currentMilestone() const { return _currentMilestone; }
    std::int32_t currentStep() const { return _currentStep; }
    std::int32_t skippedSteps() const { return _skippedSteps; }
    std::int32_t length() const { return static_cast<std::int32_t>(_data["rewards"].size()); }
    bool isBroken() const { return _skippedSteps > 0; }
    bool isComplete() const;
    std::string type() const { return _data["type"].textOr(); }
    /// Where its due steps wait in the alert tree.
    virtual AlertPath path() const = 0;

protected:
    /// Answers whether a step waits.
    virtual bool onRewardAvailable();
    virtual void onBroken() {}
    virtual void onComplete();
    /// The node that holds the reward of a step.
    virtual AlertPath stepPath(std::int32_t step) const = 0;

private:
    void onAlertRemoved(const AlertPath& removed);
    void registerStep(std::int32_t step);
    void restoreProper();

    Value _data;
    std::int32_t _currentMilestone = 0;
    std::int32_t _currentStep = 0;
    std::int32_t _skippedSteps = 0;
    Ref<TutorialLock> _lock;
    bool _listening = false;
};

} // namespace zanderly::economy
