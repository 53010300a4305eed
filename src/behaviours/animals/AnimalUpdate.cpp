/*
 * Computes a trust or donation value that moves linearly with time, without writing it anywhere.
 * start() works out how long the way to the bound takes and passes the result to init(), which
 * also restores stored records and subscribes to the timer. currentValue() derives the value from
 * the stored property and the elapsed time, so that property must not be written with the new
 * value while the change still counts from its old start. Once the time is up, tick() unsubscribes
 * and lets the subclass start its schedule.
 */
#include "behaviours/animals/AnimalUpdate.h"

#include "base/Numbers.h"
#include "behaviours/animals/AnimalCondition.h"
#include "behaviours/animals/ControllerAnimal.h"
#include "link/Content.h"
#include "script/language/Macro.h"
#include "script/properties/Properties.h"
#include "script/schedules/PredefinedSchedule.h"
#include "script/schedules/Schedule.h"
#include "shell/G.h"
#include "shell/TimeManager.h"
#include "shell/logging/Logger.h"
#include "world/objects/WorldObject.h"

#include <cmath>

namespace zanderly::behaviours {
namespace {

class AnimalUpdateTrust final : public AnimalUpdate {
public:
    AnimalUpdateTrust(world::WorldObject& animal, const Value& details)
        : AnimalUpdate(ControllerAnimal::TRUST, animal, "animal_trust_update_interval",
                       details["release_trust"].toInt32()) {}

private:
    // Rounding up means that falling trust loses a point only when the whole point is gone: 39.2
    // still counts as 40.
    double round(double value) const override { return std::ceil(value); }

    /// The condition's own test decides whether the animal is neglected.
    void onComplete(world::WorldObject& animal) const override {
        // A change can end at full trust as well as at 0, and the action is issued in both cases.
        const Value neglect = Value::record({
            {"type", "action"},
            {"name", "enter_condition"},
            {"target", 0},
            {"args", Value::list({Value::list({"condition", AnimalCondition::NEGLECT})})},
        });
        const Ref<script::Schedule> schedule = script::predefinedSchedule(animal, "update_trust");
        schedule->currentMacro()->parseExpressions(Value::list({neglect}));
        schedule->execute();
    }
};

class AnimalUpdateDonation final : public AnimalUpdate {
public:
    AnimalUpdateDonation(world::WorldObject& animal, const Value& details)
        : AnimalUpdate(ControllerAnimal::DONATION, animal, ControllerAnimal::kDonationInterval,
                       details["donation_capacity"].toInt32()) {}

private:
    // Rounding down counts only what has been earned in full: 47.5 is 47.
    double round(double value) const override { return std::floor(value); }
    void onComplete(world::WorldObject& animal) const override {
        script::predefinedSchedule(animal, "update_donation")->execute();
    }
};

} // namespace

Ref<AnimalUpdate> AnimalUpdate::getInstance(std::string_view kind, world::WorldObject& animal, const Value& details) {
    if (kind == ControllerAnimal::TRUST)
        return make<AnimalUpdateTrust>(animal, details);
    if (kind == ControllerAnimal::DONATION)
        return make<AnimalUpdateDonation>(animal, details);
    return nullptr;
}

AnimalUpdate::AnimalUpdate(std::string_view property, world::WorldObject& animal, std::string_view intervalParameter,
                           std::int32_t maxValue)
    : _type(property), _animal(animal), _updateInterval(G::cnt->getParameter(intervalParameter).toUint32()),
      _maxValue(maxValue) {}

void AnimalUpdate::init(const Value& record) {
    _modifier = record["modifier"].toNumber();
    _start = record["start"].toUint32();
    _interval = record["interval"].toUint32();
    // A restored record whose end has already passed is completed by the next tick.
    G::timeMgr->timer.add(this, &AnimalUpdate::tick);
}

bool AnimalUpdate::start(double modifier) {
    const double bound = modifier < 0 ? 0 : _maxValue;
    // From 40 to a maximum of 100 with modifier 5 and an update interval of 60 s, this gives (100
    // - 40) / 5 * 60 = 720 s. With modifier -5 the bound is 0 and the span 480 s.
    const double span = std::ceil((bound - storedValue()) / modifier * _updateInterval);
    // A modifier of 0 divides by zero and gives no finite span; a value at its bound, or beyond
    // it, gives 0 or less. Nothing is subscribed in these cases.
    if (!std::isfinite(span) || span <= 0)
        return false;
    shell::Logger::debug("Animal {} changes by {} for {} s", _type, modifier, span);
    init(Value::record({{"modifier", modifier}, {"start", G::timeMgr->getCurrentTime()}, {"interval", span}}));
    return true;
}

Value AnimalUpdate::getRaw() const {
    return Value::record({{"modifier", _modifier}, {"start", _start}, {"interval", _interval}});
}

double AnimalUpdate::storedValue() const {
    return _animal->properties->getValue(_type).wholeOrZero();
}

std::int32_t AnimalUpdate::duration() const {
    // The count stops at `_interval`, so settling a change late adds nothing beyond its planned
    // end.
    return toInt32(std::clamp<double>(G::timeMgr->getCurrentTime() - _start, 0, _interval));
}

std::int32_t AnimalUpdate::currentValue() const {
    // `_updateInterval` is a double, so part of an interval counts too: 40 + 90 / 60 * 5 = 47.5
    // after 90 s.
    const double value = round(storedValue() + duration() / _updateInterval * _modifier);
    return toInt32(std::max(0.0, std::min(value, _maxValue)));
}

void AnimalUpdate::tick() {
    if (G::timeMgr->getCurrentTime() < timeout())
        return;
    // Unsubscribing comes first, so that the schedule is started once and not again by later
    // ticks.
    clean();
    onComplete(*_animal);
}

} // namespace zanderly::behaviours
