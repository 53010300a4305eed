/*
 * Finds objects on which some action would help by simulating the candidate's actions on it, then
 * points at the chosen one. The shared search keeps the last candidate that passed, together with
 * its interface descriptor; perform redirects that object's taps to the descriptor, and
 * stopPointing undoes this and forgets both. What counts as help is left to test: a gain of a
 * property in one subclass, a met requirement in the other. The fallback shares only the
 * requirement check and neither marks actions nor redirects taps.
 */
#include "quests/showme/ShowInitializers.h"

#include "script/BehaviourManager.h"
#include "script/behaviours/ControllerDescriptor.h"
#include "script/behaviours/Controllers.h"
#include "script/initializers/Initializer.h"
#include "script/initializers/UserAction.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "script/requirements/RequirementTargetDescriptor.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/simulation/Simulation.h"
#include "script/targets/TargetObject.h"
#include "shell/G.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/WorldObject.h"

namespace zanderly::quests {
namespace {

/// Whether, in some way the action can go on the object, the game would gain some of the property.
bool yields(const script::InitializerDescriptor& descriptor, world::WorldObject& object, std::string_view property) {
    if (!descriptor.getSequence())
        return false;
    const script::Simulation simulation(descriptor.getType(), descriptor.getId());
    simulation->init(descriptor, {make<script::TargetObject>(object)}).execute();
    bool gains = false;
    // One run with a positive amount is enough. The flag never goes back to false, so runs that
    // end with 0, 5 and -2 of the property still count as a gain.
    simulation->explore(
        [&](script::DummyContext& run) { gains = gains || run.properties().getValue(property).toNumber() > 0; });
    return gains;
}

/// Whether the action on the object would announce what the requirement waits for.
bool satisfies(const script::InitializerDescriptor& descriptor, world::WorldObject& object,
               script::RequirementTargetDescriptor& requirement) {
    if (!descriptor.getSequence())
        return false;
    const script::Simulation simulation(descriptor.getType(), descriptor.getId());
    // The simulation is given just this one requirement, ahead of the run, so an empty list of
    // unfulfilled ones afterwards means that it was met.
    simulation->testRequirements({requirement});
    simulation->init(descriptor, {make<script::TargetObject>(object)}).execute();
    return simulation->getUnfullfilled().empty();
}

/// Busy with something that does not wait for a timer, such as a walk.
bool isCaughtUp(const world::WorldObject& object) {
    // An object without a schedule is free, and so is one whose schedule has a timeout.
    const Ref<script::Schedule> schedule = G::macros->getScheduleForTarget(object.getUId());
    return schedule && !schedule->getTimeout();
}

} // namespace

bool ShowInitializers::isPossible(world::IInteractable& candidate) {
    // The kept object passes again without a new test, even if it has become busy since. The cast
    // brings both pointers to the same base class, so that their addresses can be compared.
    if (_kept && static_cast<world::IInteractable*>(_kept.get()) == &candidate)
        return true;
    const auto object = Ref<world::IInteractable>(candidate).as<world::WorldObject>();
    if (!object || isCaughtUp(*object))
        return false;
    const Ref<script::IInterfaceDescriptor> descriptor = object->getInterfaceDescriptor();
    if (!descriptor)
        return false;
    bool helps = false;
    // The call to test stands left of the "or" so that it runs for each action. The other way
    // round, the first hit would skip the rest and leave their buttons unmarked.
    for (const Ref<script::Initializer>& initializer : descriptor->getAllInitializers())
        helps = test(*initializer, *object) || helps;
    // A refused candidate leaves the earlier accepted one in place; the object and its descriptor
    // change only together.
    if (helps) {
        _kept = object;
        _descriptor = descriptor;
    }
    return helps;
}

void ShowInitializers::perform() {
    const auto object = getInteractable().as<world::WorldObject>();
    // The descriptor belongs to the kept object, so a target that is not that object must not have
    // its taps redirected to it.
    if (!object || object != _kept)
        return;
    object->redirectTaps(*_descriptor);
    point(*object);
}

void ShowInitializers::stopPointing() {
    // The object is asked for before the base class stops pointing, and the descriptor is cleared
    // only afterwards, because releaseTaps needs the same one that redirectTaps was given.
    if (const Ref<world::WorldObject> object = pointedAt(); object && _descriptor)
        object->releaseTaps(*_descriptor);
    PointingAction::stopPointing();
    _kept = nullptr;
    _descriptor = nullptr;
}

bool ShowResource::test(script::Initializer& initializer, world::WorldObject& object) {
    const bool helps = yields(initializer.getDescriptor(), object, _propertyId);
    if (helps)
        initializer.setMark();
    return helps;
}

ShowRequirement::ShowRequirement(script::RequirementTargetDescriptor& requirement) : _requirement(requirement) {}

bool ShowRequirement::test(script::Initializer& initializer, world::WorldObject& object) {
    const bool helps = satisfies(initializer.getDescriptor(), object, *_requirement);
    if (helps)
        initializer.setMark();
    return helps;
}

ShowRequirementFallback::ShowRequirementFallback(script::RequirementTargetDescriptor& requirement)
    : _requirement(requirement) {}

// Tries the actions of the object's controllers first, then the user actions that fit its
// categories, and stops at the first that would meet the requirement. An object without
// controllers is refused before its user actions are looked at.
bool ShowRequirementFallback::isPossible(world::IInteractable& candidate) {
    const auto object = Ref<world::IInteractable>(candidate).as<world::WorldObject>();
    if (!object || !object->controllers)
        return false;
    for (const Ref<script::BaseObjectController>& controller : object->controllers->getControllers()) {
        // A controller whose kind has no descriptor is passed over; the object's other controllers
        // still count.
        const Ref<script::ControllerDescriptor> kind = G::behaviours->controller(controller->kind());
        if (!kind)
            continue;
        for (const Ref<script::InitializerDescriptor>& descriptor : kind->getInitializerDescriptors(*controller)) {
            if (satisfies(*descriptor, *object, *_requirement))
                return true;
        }
    }
    for (const Ref<script::UserAction>& action :
         G::categories->getUserActionsForCategories(G::categories->getObjectCategories(*object))) {
        if (satisfies(*action, *object, *_requirement))
            return true;
    }
    return false;
}

} // namespace zanderly::quests
