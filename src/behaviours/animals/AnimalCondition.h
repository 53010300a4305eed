#pragma once

#include "behaviours/animals/AnimalState.h"

namespace zanderly::behaviours {

/// A special situation of an animal: a row of "animal_conditions". One with a duration ends by itself.
class AnimalCondition final : public AnimalState {
public:
    static constexpr std::string_view PERFECT = "perfect";
    static constexpr std::string_view NEGLECT = "neglect";
    static constexpr std::string_view ABDUCTION = "abduction";

    AnimalCondition(Value row, world::WorldObject& animal) : AnimalState(std::move(row), animal) {}

    /// Whether its own test lets the animal enter it.
    bool satisfies() const;
    /// Stores when it will end, counting from now.
    void startClock() const;
    /// Takes it up without running a script.
    void init();
    /// When it ends; 0 for never.
    std::uint32_t getTimeout() const { return _timeout; }

    void leave() override { end("leave"); }
    void timeout() { end("timeout"); }
    void clean() { endSubscriptions(); }

private:
    std::uint32_t duration() const { return data()["duration"].toUint32(); }
    void tick();
    void end(std::string_view script);

    std::uint32_t _timeout = 0;
};

} // namespace zanderly::behaviours
