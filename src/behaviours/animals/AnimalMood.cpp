/*
 * Tracks how much of one mood an animal has left and keeps the matching state current. The level
 * is not stored but computed from the clock, so it sinks without any write. updateThreshold moves
 * it up or down and calls update, which swaps the states and runs their leave and enter. In
 * between, a timer polls until a lower state is due and then hands over to a schedule.
 */
#include "behaviours/animals/AnimalMood.h"

#include "base/Numbers.h"
#include "behaviours/animals/ControllerAnimal.h"
#include "link/Content.h"
#include "script/schedules/PredefinedSchedule.h"
#include "script/schedules/Schedule.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TimeManager.h"
#include "shell/logging/Logger.h"
#include "world/objects/WorldObject.h"

#include <cmath>

namespace zanderly::behaviours {
namespace {

std::uint32_t durationOf(std::string_view moodId, const world::WorldObject& object) {
    const auto animal = object.controller<ControllerAnimal>();
    return animal ? animal->details()["moods"][moodId].toUint32() : 0;
}

template <class Test>
Ref<AnimalMoodState> firstOf(const std::vector<Ref<AnimalMoodState>>& states, Test test) {
    const auto found = std::ranges::find_if(states, [&](const Ref<AnimalMoodState>& state) { return test(*state); });
    return found == states.end() ? nullptr : *found;
}

} // namespace

AnimalMood::AnimalMood(std::string_view id, world::WorldObject& animal)
    : _animal(animal), _data(G::cnt->getData(T::ANIMAL_MOODS, id)), _duration(durationOf(id, animal)) {
    for (const Value stateId : _data["states"].items())
        _states.push_back(make<AnimalMoodState>(stateId, animal));
}

// Restores what getRaw saved, without running leave or enter; an unknown state id leaves no
// current state.
void AnimalMood::init(const Value& record) {
    _activation = record["activation"].toUint32();
    _interval = record["interval"].toUint32();
    setState(firstOf(_states, [&](const AnimalMoodState& state) { return record["state"] == state.id(); }));
}

Value AnimalMood::getRaw() const {
    if (!_currentState)
        return nullptr;
    return Value::record({{"activation", _activation}, {"interval", _interval}, {"state", _currentState->id()}});
}

void AnimalMood::clean() {
    endSubscriptions();
    _currentState.reset();
    _states.clear();
}

double AnimalMood::remaining() const {
    return timeout() - G::timeMgr->getCurrentTime();
}

double AnimalMood::progress() const {
    return std::clamp(shareOf(remaining()), 0.0, 1.0);
}

std::int32_t AnimalMood::update() {
    const double share = shareOf(std::max(0.0, remaining()));
    // The first match wins, so the order of the states matters: with thresholds 0.2, 0.5 and 1 in
    // that order, a share of 0.3 picks 0.5.
    const auto next = firstOf(_states, [share](const AnimalMoodState& state) { return state.threshold() >= share; });
    shell::Logger::debug("Mood from {} to {} at {}", _currentState ? _currentState->id() : "", next ? next->id() : "",
                         share);
    if (_currentState)
        _currentState->leave();
    // The script may have destroyed the animal.
    if (!_states.empty())
        setState(next);
    // If leaving led to clean, the current state is already reset and nothing is entered.
    if (_currentState)
        _currentState->enter();
    return toInt32(remaining());
}

// Returns what remained before the change, which is negative if the time had already run out.
std::int32_t AnimalMood::updateThreshold(double threshold) {
    const double before = remaining();
    _activation = toUint32(G::timeMgr->getCurrentTime());
    // With a duration of 100 and 30 left, a threshold of 0.5 gives 80, 0.9 is capped at 100 and
    // -0.5 stops at 0.
    _interval = toUint32(std::clamp<double>(std::max(0.0, before) + std::floor(threshold * _duration), 0, _duration));
    update();
    return toInt32(before);
}

void AnimalMood::setState(const Ref<AnimalMoodState>& state) {
    _currentState = state;
    if (state && state == _states.front())
        state->showMood(_data);
    // The lowest state needs no timer, since no other can follow it as time passes.
    if (firstOf(_states, [this](const AnimalMoodState& other) { return isBelowCurrent(other); }))
        G::timeMgr->timer.add(this, &AnimalMood::tick);
}

bool AnimalMood::isBelowCurrent(const AnimalMoodState& state) const {
    return _currentState && state.threshold() < _currentState->threshold();
}

void AnimalMood::tick() {
    const double share = shareOf(remaining());
    if (!firstOf(_states,
                 [&](const AnimalMoodState& state) { return isBelowCurrent(state) && state.threshold() >= share; }))
        return;
    // Removed before the schedule runs, so that a timer added by setState during it is not lost.
    G::timeMgr->timer.remove(this, &AnimalMood::tick);
    script::predefinedSchedule(*_animal, "update_moods")->push("moods", Value::list({_data["id"]})).execute();
}

} // namespace zanderly::behaviours
