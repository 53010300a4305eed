#pragma once

#include "behaviours/animals/AnimalMoodState.h"

namespace zanderly::behaviours {

/// A need of an animal, such as hunger. It runs down over the species' duration, and falls from state to state.
class AnimalMood final : public virtual Object {
public:
    /// It has no state until `init` gives it one, or it is updated.
    AnimalMood(std::string_view id, world::WorldObject& animal);

    /// Takes up a record {activation, interval, state}, if there is one, without running a script.
    void init(const Value& record);
    /// Null for a mood that has not started.
    Value getRaw() const;
    void clean();

    /// Enters the state that fits the time left, which it answers in seconds; negative once it has run out.
    std::int32_t update();
    /// First adds that share of the duration to the time left. Answers the seconds that were left before.
    std::int32_t updateThreshold(double threshold);

    const Value& data() const { return _data; }
    std::uint32_t timeout() const { return _activation + _interval; }
    /// The share of the duration that is left, from 0 to 1.
    double progress() const;
    /// May be empty.
    const Ref<AnimalMoodState>& currentState() const { return _currentState; }

private:
    double remaining() const;
    double shareOf(double seconds) const { return _duration == 0 ? 0 : seconds / _duration; }
    void setState(const Ref<AnimalMoodState>& state);
    bool isBelowCurrent(const AnimalMoodState& state) const;
    void tick();

    Weak<world::WorldObject> _animal;
    Value _data;
    std::uint32_t _duration;
    std::uint32_t _activation = 0;
    std::uint32_t _interval = 0;
    /// Worst first; only that one shows over the animal.
    std::vector<Ref<AnimalMoodState>> _states;
    Ref<AnimalMoodState> _currentState;
};

} // namespace zanderly::behaviours
