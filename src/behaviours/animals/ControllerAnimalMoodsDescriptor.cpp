/*
 * Connects the scripts with an animal's mood manager: handlers pop ids and thresholds from the
 * stack and pass them on to it. A condition's timeout, a mood update and a mood unlock also push
 * the animal's present rates and queue the trust and donation macros, so the manager has to be
 * called first. Entering or leaving a condition queues nothing here. The descriptor also supplies
 * the data for a new controller, with the moods whose locks are open at that moment.
 */
#include "behaviours/animals/ControllerAnimalMoods.h"

#include "behaviours/animals/ControllerAnimal.h"
#include "behaviours/economy/FollowUpMacro.h"
#include "interaction/initializers/PredefinedInitializers.h"
#include "interaction/locks/LockManager.h"
#include "link/Content.h"
#include "script/Kind.h"
#include "script/schedules/Schedule.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {
namespace {

using script::Action;
using script::ExecutionContext;
using script::Result;

/// Has trust and donation go on at the rates that the scripts of the new states have set.
void requeueRates(const ControllerAnimalMoods& moods, ExecutionContext& context) {
    // The owner is looked up only after the manager has done its work, and there may be none by
    // then.
    const Ref<world::WorldObject> object = moods.getOwner();
    if (!object)
        return;
    const auto animal = object->controller<ControllerAnimal>();
    // An object without a ControllerAnimal gets a rate of 0 for both, and the macros are queued
    // all the same.
    context.getDataStack().push(ControllerAnimal::TRUST_MODIFIER, animal ? animal->getTrustModifier() : 0);
    context.getDataStack().push(ControllerAnimal::DONATION_MODIFIER, animal ? animal->getDonationModifier() : 0);
    queueMacroOnTarget(context, "animal_update_trust");
    queueMacroOnTarget(context, "animal_update_donation");
}

Result enterCondition(Action& action, ExecutionContext& context) {
    const Value id = context.getDataStack().pop("condition");
    if (const auto moods = action.behaviour<ControllerAnimalMoods>())
        moods->getManager().enterCondition(id);
    return Result::Ok;
}

Result leaveCondition(Action& action, ExecutionContext& context) {
    // Takes the value under "conditions", in the plural, whereas entering takes a single
    // "condition".
    const Value ids = context.getDataStack().pop("conditions");
    if (const auto moods = action.behaviour<ControllerAnimalMoods>())
        moods->getManager().leaveCondition(ids);
    return Result::Ok;
}

Result timeoutCondition(Action& action, ExecutionContext& context) {
    if (const auto moods = action.behaviour<ControllerAnimalMoods>()) {
        // The manager must go first: requeueRates reads the modifiers as they are when it is
        // called.
        moods->getManager().timeoutCondition();
        requeueRates(*moods, context);
    }
    return Result::Ok;
}

Result updateMoods(Action& action, ExecutionContext& context) {
    // Both values are popped before the check for a controller, so they do not stay on the stack
    // when there is none.
    const Value threshold = context.getDataStack().pop("threshold");
    const Value ids = context.getDataStack().pop("moods");
    const auto moods = action.behaviour<ControllerAnimalMoods>();
    if (!moods)
        return Result::Ok;
    const Ref<script::Schedule> schedule = script::Schedule::of(context);
    for (const std::int32_t delta : moods->getManager().updateMoods(ids, threshold)) {
        // One argument is pushed per delta, in the manager's order, so a reader has to take them
        // in that same order. Without a schedule the moods are still updated.
        if (schedule)
            schedule->pushArg("delta", delta);
    }
    requeueRates(*moods, context);
    return Result::Ok;
}

Result unlockMood(Action& action, ExecutionContext& context) {
    // A missing id becomes text through textOr, and the manager is still asked to unlock it.
    const std::string id = context.getDataStack().pop("mood").textOr();
    const double threshold = context.getDataStack().pop("threshold").toNumber();
    if (const auto moods = action.behaviour<ControllerAnimalMoods>()) {
        moods->getManager().unlockMood(id, threshold);
        requeueRates(*moods, context);
    }
    return Result::Ok;
}

/// A mood that the animal lacks, or that has not started, counts as being in every state.
Result isInMoodState(Action& action, ExecutionContext& context) {
    script::Stack& stack = context.getDataStack();
    const std::string moodId = stack.pop("mood").textOr();
    const std::string stateId = stack.pop("state").textOr();
    const auto moods = action.behaviour<ControllerAnimalMoods>();
    const Ref<AnimalMood> mood = moods ? moods->getManager().getMood(moodId) : nullptr;
    const bool differs = mood && mood->currentState() && mood->currentState()->id() != stateId;
    // Without a mood controller the check fails, even though a lacking mood passes. With one, a
    // mood in state "a" fails against "b" and passes against "a".
    stack.push("satisfies", moods && !differs);
    return Result::Ok;
}

struct ControllerAnimalMoodsDescriptor final : script::DescriptorOf<ControllerAnimalMoods> {
    ControllerAnimalMoodsDescriptor() {
        addAction("enter_condition", enterCondition);
        addAction("leave_condition", leaveCondition);
        addAction("timeout_condition", timeoutCondition);
        addAction("update_moods", updateMoods);
        addAction("unlock_mood", unlockMood);
        addSatisfies("mood_state", isInMoodState);
        addInitializerDescriptors({
            make<interaction::MacroPredefinedInitializerDescriptor>(ControllerAnimalMoods::PREVENT_ESCAPE),
            make<interaction::MacroPredefinedInitializerDescriptor>(ControllerAnimalMoods::ALLOW_ESCAPE),
        });
    }

    // Lists the open moods as keys with null values, since there is no saved progress yet. The
    // locked ones are left out, and watchLockedMoods picks them up because the manager does not
    // know them. The condition is null as well.
    Value prepareData(Action&, ExecutionContext&) override {
        const Value moods = Value::record();
        for (const Value row : G::cnt->getTable(T::ANIMAL_MOODS).items()) {
            if (G::unlockMgr->isUnlocked(row["locks"]))
                moods.set(row["id"], nullptr);
        }
        return Value::record({{"condition", nullptr}, {"moods", moods}});
    }
};

const script::KindRegistration<ControllerAnimalMoodsDescriptor> kRegistration;

} // namespace
} // namespace zanderly::behaviours
