/*
 * Ends an animal's condition once a time stored in the animal's properties has passed. startClock
 * has to store that time before init reads it back and starts the polling. When it is reached,
 * tick only executes a schedule; the closing script and the removal of the stored time belong to
 * end.
 */
#include "behaviours/animals/AnimalCondition.h"

#include "script/language/Stack.h"
#include "script/properties/Properties.h"
#include "script/schedules/PredefinedSchedule.h"
#include "script/schedules/Schedule.h"
#include "shell/G.h"
#include "shell/TimeManager.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {
namespace {

constexpr std::string_view KEY_CONDITION_TIMEOUT = "condition_timeout";

} // namespace

bool AnimalCondition::satisfies() const {
    return run("satisfies")->pop("satisfies").truthy();
}

void AnimalCondition::startClock() const {
    if (duration() != 0)
        _animal->properties->setValue(KEY_CONDITION_TIMEOUT, G::timeMgr->getCurrentTime() + duration());
}

void AnimalCondition::init() {
    _timeout = _animal->properties->getValue(KEY_CONDITION_TIMEOUT).toUint32();
    // An end of 0 would count as passed at the first tick, so it gets no timer.
    if (duration() != 0 && _timeout != 0)
        G::timeMgr->timer.add(this, &AnimalCondition::tick);
    showIndicator(data(), world::PRIORITY_NORMAL);
}

void AnimalCondition::tick() {
    if (G::timeMgr->getCurrentTime() < _timeout)
        return;
    clean();
    script::predefinedSchedule(*_animal, "timeout_condition")->execute();
}

void AnimalCondition::end(std::string_view script) {
    clean();
    // Deleted before the script runs, so that an end time stored by the script is kept.
    _animal->properties->deleteKey(KEY_CONDITION_TIMEOUT);
    run(script);
    hideIndicator();
}

} // namespace zanderly::behaviours
