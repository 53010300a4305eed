/*
 * Collects the possible actions for an animal and adjusts each in place before handing them on.
 * addActionLock() looks for a mood row that locks the action, and markIfBoosted() compares the
 * trust it normally gives with the trust it would give under the modifiers in effect.
 */
#include "behaviours/animals/CareActions.h"

#include "behaviours/animals/ControllerAnimal.h"
#include "link/Content.h"
#include "script/initializers/Initializer.h"
#include "script/requirements/CustomSatisfiesRequirement.h"
#include "script/simulation/DummyContext.h"
#include "script/targets/TargetObject.h"
#include "shell/G.h"
#include "shell/T.h"
#include "views/modifiers/Modifiers.h"
#include "world/categories/CategoryCache.h"

namespace zanderly::behaviours {
namespace {

void addActionLock(script::Initializer& action) {
    for (const Value mood : G::cnt->getTable(T::ANIMAL_MOODS).items()) {
        const Value lock = mood["action_lock"];
        // Rows without a lock, or with a lock for another action, are passed over. The first match
        // ends the search, so an action gets at most one such requirement.
        if (!lock.truthy() || !looseEquals(lock["action"], action.getId()))
            continue;
        const auto requirement = make<script::CustomSatisfiesRequirement>(lock["satisfies"]);
        requirement->setFloatingTextId(lock["lock_text_id"].toUint32());
        action.addRequirements({requirement});
        return;
    }
}

void markIfBoosted(script::Initializer& action, world::WorldObject& animal) {
    const Ref<script::DummyContext> whatIf = views::Modifiers::exploreModifiersActions(action, false);
    // The boosted amount has to be read before the context is destroyed.
    const std::int32_t boosted = whatIf->getDataStack().pop(ControllerAnimal::TRUST).toInt32();
    whatIf->destroy();
    for (const Value pair : action.getArgs(make<script::TargetObject>(animal)).items()) {
        // The arguments are pairs of property and amount. An ordinary trust of 10 against a
        // boosted 15 sets the mark; 10 against 10 does not.
        if (pair[0] == ControllerAnimal::TRUST && pair[1].toNumber() < boosted) {
            action.setMark();
            return;
        }
    }
}

} // namespace

script::Initializers careActionsFor(world::WorldObject& animal) {
    script::Initializers actions = G::categories->getPossibleActionsForObject(animal);
    for (const Ref<script::Initializer>& action : actions) {
        addActionLock(*action);
        markIfBoosted(*action, animal);
    }
    return actions;
}

} // namespace zanderly::behaviours
