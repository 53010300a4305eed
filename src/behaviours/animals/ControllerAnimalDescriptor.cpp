/*
 * Lets scripts work on an animal's trust, donation, badges, discovery and escape through named
 * actions, obtains and a satisfies check. A script passes its inputs on the context's stack; a
 * handler pops them, finds the ControllerAnimal behind the action and leaves the change to that
 * controller or to the managers in G. Settling a change hands the seconds it ran to the schedule,
 * and claiming a donation can queue the donation macro as a follow-up. A handler that finds no
 * animal still answers Ok, so its script is not stopped by that.
 */
#include "behaviours/animals/ControllerAnimal.h"

#include "behaviours/economy/FollowUpMacro.h"
#include "economy/Statistics.h"
#include "economy/alerts/AlertsManager.h"
#include "economy/drops/DropManager.h"
#include "interaction/initializers/PredefinedInitializers.h"
#include "link/Content.h"
#include "link/analytics/AnalyticsManager.h"
#include "script/Kind.h"
#include "script/initializers/AnalyticsPerformArgs.h"
#include "script/properties/PlayerProperties.h"
#include "script/schedules/Schedule.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {
namespace {

using script::Action;
using script::ExecutionContext;
using script::Result;
namespace AlertEnum = shell::AlertEnum;

// Each entry is both the property to read and the name of the analytics argument, as releaseArgs
// passes it twice.
constexpr std::string_view kCareCounters[] = {"feed_amount", "water_amount", "examine_amount", "treat_amount"};

// Discovery registers its alert at this very path and a badge two steps below it, so both stay in
// one branch only as long as they build the path here.
economy::AlertPath alertPathOf(const ControllerAnimal& animal) {
    return {AlertEnum::SHELTERS, animal.details()["shelter_category"].toText(), AlertEnum::ANIMALS, animal.getId()};
}

Result addTrust(Action& action, ExecutionContext& context) {
    // Popped before the animal is looked up, so the value leaves the stack even when there is no
    // animal to receive it.
    const std::int32_t income = context.getDataStack().pop(ControllerAnimal::TRUST).toInt32();
    if (const auto animal = action.behaviour<ControllerAnimal>())
        animal->addTrust(income);
    return Result::Ok;
}

/// The server learns only how long the change has run.
template <auto kSettle>
Result settle(Action& action, ExecutionContext& context) {
    const auto animal = action.behaviour<ControllerAnimal>();
    // Empty in two cases: there is no animal, or the controller had no running change to settle.
    const std::optional<std::int32_t> elapsed = animal ? std::invoke(kSettle, *animal) : std::nullopt;
    // The test is for a value being present, not for its size, so a change that ran 0 seconds
    // still pushes a delta of 0.
    if (const auto schedule = script::Schedule::of(context); schedule && elapsed)
        schedule->pushArg("delta", *elapsed);
    return Result::Ok;
}

Result queueTrustUpdate(Action& action, ExecutionContext& context) {
    // Trust keeps a fractional rate here, whereas the donation handler below turns its rate into a
    // whole number.
    const double modifier = context.getDataStack().pop(ControllerAnimal::TRUST_MODIFIER).toNumber();
    if (const auto animal = action.behaviour<ControllerAnimal>())
        animal->queueTrustUpdate(modifier);
    return Result::Ok;
}

Result queueDonationUpdate(Action& action, ExecutionContext& context) {
    const std::int32_t modifier = context.getDataStack().pop(ControllerAnimal::DONATION_MODIFIER).toInt32();
    if (const auto animal = action.behaviour<ControllerAnimal>())
        animal->queueDonationUpdate(modifier);
    return Result::Ok;
}

Result badgeRewards(Action& action, ExecutionContext&) {
    const auto animal = action.behaviour<ControllerAnimal>();
    if (!animal)
        return Result::Ok;
    // The count is taken as it stands, so the current release has to be in the statistic before
    // this action runs.
    const double released = G::statistics->getValue(shell::StatisticsEnum::ANIMALS_RELEASED, animal->getId());
    for (const Value tier : G::cnt->getParameter("badges_tiers").items()) {
        // Only an exact match pays, so passing a tier does not pay it again. With tiers at 1 and
        // 5, a count of 5 pays the second and a count of 6 pays nothing.
        if (tier["value"].toNumber() == released) {
            // The rewards are not dropped here but travel with the alert.
            G::alertsMgr->registerAlert(alertPathOf(*animal).append({AlertEnum::BADGES, tier["id"].toText()}),
                                        tier["rewards"]);
            break;
        }
    }
    return Result::Ok;
}

Result discover(Action& action, ExecutionContext& context) {
    const auto animal = action.behaviour<ControllerAnimal>();
    if (!animal)
        return Result::Ok;
    script::Properties& player = context.getProperties();
    // A new list is built from the stored items, so the push below changes this copy and the
    // property takes on the new list through setValue.
    const Value known = Value::listOf(player.getValue(shell::GameEnum::DISCOVERED_ANIMALS).items().toVector());
    known.push(animal->getId());
    player.setValue(shell::GameEnum::DISCOVERED_ANIMALS, known);
    G::alertsMgr->registerAlert(alertPathOf(*animal));
    return Result::Ok;
}

Result claimDonation(Action& action, ExecutionContext& context) {
    const bool queue = context.getDataStack().pop("queue").truthy();
    const auto animal = action.behaviour<ControllerAnimal>();
    if (!animal)
        return Result::Ok;
    // The claim comes first, so the rate read below is the one that holds after it.
    animal->claimDonation();
    if (queue) {
        // Pushed under the name that queueDonationUpdate pops. It is the modifier times the
        // multiplier, unlike the plain table value that obtainDonationModifier gives.
        context.getDataStack().push(ControllerAnimal::DONATION_MODIFIER, animal->getDonationModifier());
        queueMacroOnTarget(context, "animal_update_donation");
    }
    return Result::Ok;
}

/// An escape costs the species some of its extinction resource, but never takes that below its minimum.
Result escape(Action& action, ExecutionContext& context) {
    const double change = context.getDataStack().pop("extinction_value").wholeOrZero();
    const auto animal = action.behaviour<ControllerAnimal>();
    if (!animal)
        return Result::Ok;
    const std::string resource = animal->details()["extinction_resource"].textOr();
    const double minimum = G::cnt->getData(T::PROPERTIES, resource)["minimum"].toInt32();
    // Losses are negative, so the larger of the two is the smaller loss. With 10 held, a minimum
    // of 5 and a change of -8, this is max(-8, -5) = -5. At or below the minimum the second term
    // is 0 or more, and nothing is taken.
    const double applied = std::max(change, minimum - G::property->getValue(resource).wholeOrZero());
    if (applied < 0)
        G::dropMgr->drop(animal->getOwner()->getPosition(), Value::list({Value::list({resource, applied})}));
    // Sent even when the resource was already at its minimum and nothing was dropped.
    G::analyticsMgr->sendAnimalEscape(animal->getId());
    return Result::Ok;
}

Result obtainDonationModifier(Action& action, ExecutionContext& context) {
    const auto animal = action.behaviour<ControllerAnimal>();
    // Reads the animal's table row, not the property of the same name, so changes made to the
    // property do not show here. Without an animal the rate is 0.
    context.getDataStack().push(ControllerAnimal::DONATION_MODIFIER,
                                animal ? animal->details()["donation_modifier"] : 0);
    return Result::Ok;
}

Result obtainReleaseRewards(Action& action, ExecutionContext& context) {
    const auto animal = action.behaviour<ControllerAnimal>();
    context.getDataStack().push("rewards_drop", animal ? animal->getReleaseRewardsDrop() : nullptr);
    return Result::Ok;
}

Result obtainAnimalId(Action& action, ExecutionContext& context) {
    const auto animal = action.behaviour<ControllerAnimal>();
    // A result is pushed in either case, so a script that pops it finds an entry, if only null.
    context.getDataStack().push("animal_id", animal ? Value(animal->getId()) : nullptr);
    return Result::Ok;
}

Result hasShelterCategory(Action& action, ExecutionContext& context) {
    script::Stack& stack = context.getDataStack();
    const auto animal = action.behaviour<ControllerAnimal>();
    // An object that is no animal satisfies the check. The category is only peeked at, so it stays
    // on the stack for later steps.
    stack.push("satisfies", !animal || looseEquals(stack.peek("category"), animal->details()["shelter_category"]));
    return Result::Ok;
}

Ref<script::IAnalyticsPerformArg> animalIdArg() {
    return make<script::AnalyticsObjectArg>("animal_id")->fromController(&ControllerAnimal::getId);
}

// The id and the sheltered time come from the controller, while the care counters come from the
// object's properties.
script::InitializerDescriptor::AnalyticsArgs releaseArgs() {
    script::InitializerDescriptor::AnalyticsArgs args{
        animalIdArg(), make<script::AnalyticsObjectArg>("time")->fromController(&ControllerAnimal::getShelteredTime)};
    for (const std::string_view counter : kCareCounters)
        args.emplace_back(make<script::AnalyticsObjectArg>(counter)->fromProperties(counter));
    return args;
}

// The strings are the names by which scripts reach the handlers, so renaming one here means
// renaming it in the scripts too.
struct ControllerAnimalDescriptor final : script::DescriptorOf<ControllerAnimal> {
    ControllerAnimalDescriptor() {
        addAction("add_trust", addTrust);
        addAction("update_trust", settle<&ControllerAnimal::updateTrust>);
        addAction("update_donation", settle<&ControllerAnimal::updateDonation>);
        addAction("queue_trust_update", queueTrustUpdate);
        addAction("queue_donation_update", queueDonationUpdate);
        addAction("badge_rewards", badgeRewards);
        // The same constant names the single-action initializer below, which ties the two
        // together.
        addAction(ControllerAnimal::DISCOVER, discover);
        addAction(ControllerAnimal::CLAIM_DONATION, claimDonation);
        addAction("escape", escape);
        addObtain(ControllerAnimal::DONATION_MODIFIER, obtainDonationModifier);
        addObtain("release_rewards", obtainReleaseRewards);
        addObtain("animal_id", obtainAnimalId);
        addSatisfies("shelter_category", hasShelterCategory);

        using interaction::MacroPredefinedInitializerDescriptor;
        addInitializerDescriptors({
            make<MacroPredefinedInitializerDescriptor>(ControllerAnimal::RELEASE_ANIMAL)
                ->setAnalyticsArgs(releaseArgs()),
            make<MacroPredefinedInitializerDescriptor>(ControllerAnimal::CLAIM_DONATION)
                ->setAnalyticsArgs({animalIdArg()}),
            make<interaction::SingleActionInitializerDescriptor>(ControllerAnimal::DISCOVER),
        });
    }
};

// The descriptor and its handlers are local to this source, so this object is their only link to
// the rest of the program.
const script::KindRegistration<ControllerAnimalDescriptor> kRegistration;

} // namespace
} // namespace zanderly::behaviours
