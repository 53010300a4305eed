/*
 * Turns the initializer descriptors of a controller into what its object offers when tapped. A
 * production, for example, uses collectingTap() while results wait and standardPanel() otherwise.
 * The functions keep no state, so an interface reflects the schedule, group and reward at the time
 * of the call.
 */
#include "behaviours/economy/ControllerPanel.h"

#include "interaction/requirements/DropRequirement.h"
#include "script/behaviours/BaseObjectController.h"
#include "script/initializers/Initializer.h"
#include "script/interfaces/ClickDescriptor.h"
#include "script/interfaces/HUDDescriptor.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/targets/ITarget.h"
#include "shell/G.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"

namespace zanderly::behaviours {

// Keeps the order of the descriptors and filters nothing, so the caller decides what is offered.
script::Initializers initializersFor(const script::BaseObjectController& controller,
                                     const script::ControllerDescriptor::InitializerDescriptors& from) {
    script::Initializers initializers;
    for (const Ref<script::InitializerDescriptor>& descriptor : from)
        initializers.push_back(descriptor->create(*controller.getTarget()));
    return initializers;
}

// Asks the kind and not the controller's own getInitializerDescriptors(), which a controller may
// override with a list of its own.
script::Initializers offeredInitializers(script::BaseObjectController& controller) {
    const auto kind = controller.getDescriptor().as<script::ControllerDescriptor>();
    return initializersFor(controller, kind->getInitializerDescriptors(controller));
}

Ref<script::IInterfaceDescriptor> standardPanel(const script::BaseObjectController& controller,
                                                script::Initializers initializers) {
    const Ref<world::WorldObject> owner = controller.getOwner();
    const world::WorldObjects group = G::objects->getObjectsForHud(*owner);
    return make<script::HUDDescriptor>(owner, std::move(initializers))
        ->setHideOnClick()
        .setSchedule(G::macros->getScheduleForTarget(owner->getUId()))
        .setGroup({group.begin(), group.end()});
}

// The controller's getInitializerDescriptors() must include one with the id "collect"; without it
// the result is null. The first match is used.
Ref<script::IInterfaceDescriptor> collectingTap(const script::BaseObjectController& controller, const Value& reward) {
    for (const Ref<script::InitializerDescriptor>& descriptor : controller.getInitializerDescriptors()) {
        if (descriptor->getId() != "collect")
            continue;
        const Ref<script::Initializer> collect = descriptor->create(*controller.getTarget());
        // The requirement goes on the new initializer and not on the descriptor, since the reward
        // belongs to this one tap.
        collect->addRequirements({make<interaction::DropRequirement>(reward)});
        return make<script::ClickDescriptor>(*controller.getOwner(), *collect);
    }
    return nullptr;
}

} // namespace zanderly::behaviours
