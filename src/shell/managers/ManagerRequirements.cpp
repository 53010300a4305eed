/*
 * Ties one state of a manager to the states of the managers it needs, by listening to events at
 * `Managers`. A need that comes up can bring up the remaining needs and the owner; one that goes
 * down takes the owner and the other needs with it. `_satisfied` and the switch between the two
 * watches keep changes made here from setting off the same change again.
 */
#include "shell/managers/ManagerRequirements.h"

#include "shell/G.h"

#include <algorithm>

namespace zanderly::shell {
namespace {

constexpr ManagerBase::State kStates[] = {ManagerBase::INIT_STATE, ManagerBase::REGISTER_STATE};

// Holds only for the four types watched here; `INITIALIZING` would come out as the register state.
ManagerBase::State stateOf(const ManagerEvent& event) {
    const bool init = event.type() == ManagerEvent::INITIALIZED || event.type() == ManagerEvent::UNINITIALIZING;
    return init ? ManagerBase::INIT_STATE : ManagerBase::REGISTER_STATE;
}

} // namespace

bool ManagerRequirements::Condition::holds() const {
    const ManagerBase& manager = Managers::current()->getManager(managerId);
    return state == ManagerBase::INIT_STATE ? manager.initialized() : manager.registered();
}

void ManagerRequirements::Condition::bringUp() const {
    ManagerBase& manager = Managers::current()->getManager(managerId);
    if (!holds())
        state == ManagerBase::INIT_STATE ? manager.initialize() : manager.registerManager();
}

void ManagerRequirements::Condition::takeDown() const {
    ManagerBase& manager = Managers::current()->getManager(managerId);
    state == ManagerBase::INIT_STATE ? manager.uninitialize() : manager.unregisterManager();
}

void ManagerRequirements::constructed() {
    Object::constructed();
    watchRises(true);
}

void ManagerRequirements::changeToSatisfied(bool forced) {
    if (_satisfied)
        return;
    // Each need brought up below announces itself, and `handleRise` could start this method again
    // while `_satisfied` is still false.
    watchRises(false);
    for (const ManagerBase::State state : kStates)
        for (const Condition& need : _needs)
            if (need.state == state)
                need.bringUp();
    // The owner calls back here with `forced` set. Without it the two would call each other
    // without end, since the owner's flag is set only after that call.
    if (!forced)
        _owner.bringUp();
    watchFalls(true);
    _satisfied = true;
}

void ManagerRequirements::changeToDissatisfied() {
    if (!std::exchange(_satisfied, false))
        return;
    // The owner goes before its needs, so that its hook runs before this method takes them down.
    _owner.takeDown();
    watchFalls(false);
    watchRises(true);
    // A need whose fall led here has already cleared its flag, so its call returns at once. The
    // others announce their fall, which also takes down satisfied managers that need them.
    for (const ManagerBase::State state : kStates)
        for (const Condition& need : _needs)
            if (need.state == state)
                need.takeDown();
}

void ManagerRequirements::watchRises(bool wanted) {
    for (const std::string_view type : {ManagerEvent::REGISTERED, ManagerEvent::INITIALIZED}) {
        if (wanted)
            Managers::current()->addEventListener(type, this, &ManagerRequirements::handleRise);
        else
            Managers::current()->removeEventListener(type, this, &ManagerRequirements::handleRise);
    }
}

void ManagerRequirements::watchFalls(bool wanted) {
    for (const std::string_view type : {ManagerEvent::UNINITIALIZING, ManagerEvent::UNREGISTERING}) {
        if (wanted)
            Managers::current()->addEventListener(type, this, &ManagerRequirements::handleFall);
        else
            Managers::current()->removeEventListener(type, this, &ManagerRequirements::handleFall);
    }
}

void ManagerRequirements::handleRise(const ManagerEvent& event) {
    const ManagerBase::State state = stateOf(event);
    // Only needs in the state of the event are checked. If one manager is needed initialized and
    // another registered, the first one's `INITIALIZED` is enough, and `changeToSatisfied` then
    // brings up the second.
    const auto isMet = [state](const Condition& need) { return need.state != state || need.holds(); };
    // With no needs listed, `needs` is false, so an owner without any is not brought up from here.
    if (needs(event.getManagerId(), state) && std::ranges::all_of(_needs, isMet))
        changeToSatisfied();
}

void ManagerRequirements::handleFall(const ManagerEvent& event) {
    if (needs(event.getManagerId(), stateOf(event)))
        changeToDissatisfied();
}

bool ManagerRequirements::needs(std::string_view managerId, ManagerBase::State state) const {
    return std::ranges::any_of(
        _needs, [&](const Condition& need) { return need.managerId == managerId && need.state == state; });
}

} // namespace zanderly::shell
