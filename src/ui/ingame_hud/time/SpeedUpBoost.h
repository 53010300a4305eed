#pragma once

#include "base/Value.h"

namespace zanderly::script {
class Schedule;
class ScheduledTimeout;
} // namespace zanderly::script

namespace zanderly::ui {

/// The two ways to end one schedule's wait early: skipping it for its cost, and spending boosts.
class SpeedUpBoost : public virtual Object {
public:
    /// The schedule must be waiting.
    explicit SpeedUpBoost(script::Schedule& schedule);

    /// The rows of "speedup_boosts" of which the player owns any, in the order of offering.
    static std::vector<Value> getAvailableBoosts();
    /// In whole hours, or below an hour in whole minutes.
    static std::string getBoostFormattedTime(std::int32_t seconds);

    /// Empty when the skip is free.
    Value getHastenCost() const;
    /// In seconds; negative once the time is up.
    double getRemainingTime() const;
    /// How many boosts of that kind the player has that are worth using.
    int getMaxBoostCount(const Value& boostId) const;
    /// The number of the text that names what is sped up; 0 if there is none.
    std::uint32_t getInitializerTextId() const;

    // If the player cannot pay, these open the missing-requirements popup and answer false.
    bool hasten() const;
    bool hastenBoost(const Value& boostId, int amount) const;

private:
    Ref<script::Schedule> _schedule;
    Ref<script::ScheduledTimeout> _timeout;
};

} // namespace zanderly::ui
