#pragma once

#include "base/Value.h"

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::behaviours {

/// The steady change of an animal's trust or donation. The stored property stands still until the change is settled; at
/// its end it starts the schedule that does so.
class AnimalUpdate : public virtual Object {
public:
    /// For "trust" or "donation"; empty for anything else. `details` is the animal's row of "animal_details".
    static Ref<AnimalUpdate> getInstance(std::string_view kind, world::WorldObject& animal, const Value& details);

    /// Takes up a record {modifier, start, interval}.
    void init(const Value& record);
    /// Starts now, and runs until the value reaches the bound that it heads for. False if it is there already.
    bool start(double modifier);
    void clean() { endSubscriptions(); }
    Value getRaw() const;

    double modifier() const { return _modifier; }
    std::uint32_t timeout() const { return _start + _interval; }
    /// The seconds that it has run.
    std::int32_t duration() const;
    std::int32_t currentValue() const;

protected:
    AnimalUpdate(std::string_view property, world::WorldObject& animal, std::string_view intervalParameter,
                 std::int32_t maxValue);

    virtual double round(double value) const = 0;
    virtual void onComplete(world::WorldObject& animal) const = 0;

private:
    double storedValue() const;
    void tick();

    std::string_view _type;
    Weak<world::WorldObject> _animal;
    /// The seconds in which the value changes by the modifier.
    double _updateInterval;
    double _maxValue;
    double _modifier = 0;
    std::uint32_t _start = 0;
    std::uint32_t _interval = 0;
};

} // namespace zanderly::behaviours
