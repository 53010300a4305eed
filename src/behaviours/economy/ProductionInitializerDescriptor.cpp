/*
 * Makes a row of the productions table into something that can be started on an object. The
 * descriptor sets up locks, icon, tooltip and a one-action script, and creates an initializer with
 * two requirements, the ingredients' cost and room in the queue. When performed, the initializer
 * puts that script into a new run, pushes the production's id onto the run's stack and executes
 * its schedule.
 */
#include "behaviours/economy/ProductionInitializerDescriptor.h"

#include "behaviours/economy/ControllerProduction.h"
#include "interaction/initializers/PredefinedInitializers.h"
#include "interaction/requirements/AdvisedRequirements.h"
#include "script/properties/Properties.h"
#include "script/requirements/CostRequirement.h"
#include "script/schedules/Schedule.h"
#include "shell/T.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {

namespace {

class ProductionInitializer final : public script::Initializer {
public:
    using Initializer::Initializer;

    bool perform(const Ref<world::IInteractable>& interactable) override {
        // If the base class refuses, no run is prepared and nothing is scheduled.
        if (!Initializer::perform(interactable))
            return false;
        const Run run = prepareRun();
        run.macro->addExpressions(*getDescriptor().getSequence());
        // The arguments have to be on the schedule's own stack before it executes, because
        // "start_production" gets its "production_id" from there.
        run.schedule->getDataStack().pushMultiple(getArgs(run.owner));
        run.schedule->execute();
        // Both paths return false, so the result does not tell a caller whether a production was
        // started.
        return false;
    }
};

/// The object's queue has room for another production.
class ProductionQueueRequirement final : public interaction::AdvisedRequirement {
public:
    std::string_view getType() const override { return PRODUCTION_QUEUE_REQUIREMENT; }

private:
    std::optional<Advice> test(world::WorldObject& object) const override {
        constexpr Advice kQueueFull{329, 557};
        const auto production = object.controller<ControllerProduction>();
        const std::size_t queued = object.properties->getValue(ControllerProduction::QUEUE).size();
        // Equality passes: with a queue length of 2, two queued entries are still accepted and
        // three are not. An object without the controller counts as length 0. cmp_less_equal
        // compares by value even if one side is signed and the other is not.
        const bool hasRoom = std::cmp_less_equal(queued, production ? production->getQueueLength() : 0);
        return hasRoom ? std::nullopt : std::optional(kQueueFull);
    }
};

} // namespace

ProductionInitializerDescriptor::ProductionInitializerDescriptor(const Value& row)
    : InitializerDescriptor(T::PRODUCTIONS, row["id"]) {
    setData(row).setLocks(row["lock"]).setVisibilityLocks(row["visual"]);
    setTooltipDetails(Value::record({{"text_id", row["tooltip_text_id"]}}));
    setWidgetDescriptor(script::WidgetDescriptor().setIcon(row["img"].textOr())).parsePosition(row["position"]);
    setMembers(Value::list({Value::list()})).setSequence(interaction::singleActionScript("start_production"));
}

Ref<script::Initializer> ProductionInitializerDescriptor::create(script::ITarget& target) {
    const script::Requirements requirements{make<script::CostRequirement>(getData()["ingredients"]),
                                            make<ProductionQueueRequirement>()};
    return make<ProductionInitializer>(target.worldObject(), *this, requirements);
}

std::uint32_t ProductionInitializerDescriptor::getActionTime() const {
    return getData()["production_time"].toUint32();
}

Value ProductionInitializerDescriptor::getArgs(const Ref<script::ITarget>&) const {
    // A list of pairs of key and value, as pushMultiple takes it: row 12 gives [["production_id",
    // 12]].
    return Value::list({Value::list({"production_id", getId()})});
}

} // namespace zanderly::behaviours
