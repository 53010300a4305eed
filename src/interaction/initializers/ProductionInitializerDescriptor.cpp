/*
 * Starts a production on an object, provided its ingredients can be paid and the queue requirement
 * is met. The descriptor builds the script for one "start_production" action itself, so the row
 * needs no macro. On success the initializer puts that script into a prepared run, pushes the
 * production's id as data and executes it.
 */
#include "interaction/initializers/ProductionInitializerDescriptor.h"

#include "interaction/initializers/PredefinedInitializers.h"
#include "interaction/requirements/AdvisedRequirements.h"
#include "script/requirements/CostRequirement.h"
#include "script/schedules/Schedule.h"
#include "shell/T.h"
#include "world/objects/WorldObject.h"

namespace zanderly::interaction {

namespace {

class ProductionInitializer final : public script::Initializer {
public:
    using Initializer::Initializer;

    bool perform(const Ref<world::IInteractable>& interactable) override {
        if (!Initializer::perform(interactable))
            return false;
        const Run run = prepareRun();
        // Dereferenced without a test because the descriptor's constructor always sets a sequence.
        run.macro->addExpressions(*getDescriptor().getSequence());
        // Pushed before execute, so that the id is on the data stack when the script begins. For
        // production 12 the list is [["production_id", 12]].
        run.schedule->getDataStack().pushMultiple(getArgs(run.owner));
        run.schedule->execute();
        return false;
    }
};

} // namespace

ProductionInitializerDescriptor::ProductionInitializerDescriptor(const Value& row)
    : InitializerDescriptor(T::PRODUCTIONS, row["id"]) {
    setData(row).setLocks(row["lock"]).setVisibilityLocks(row["visual"]);
    setTooltipDetails(Value::record({{"text_id", row["tooltip_text_id"]}}));
    setWidgetDescriptor(script::WidgetDescriptor().setIcon(row["img"].textOr())).parsePosition(row["position"]);
    setMembers(Value::list({Value::list()})).setSequence(singleActionScript("start_production"));
}

Ref<script::Initializer> ProductionInitializerDescriptor::create(script::ITarget& target) {
    // Built per call, so each initializer has requirement objects of its own.
    const script::Requirements requirements{make<script::CostRequirement>(getData()["ingredients"]),
                                            make<ProductionQueueRequirement>()};
    return make<ProductionInitializer>(target.worldObject(), *this, requirements);
}

std::uint32_t ProductionInitializerDescriptor::getActionTime() const {
    return getData()["production_time"].toUint32();
}

Value ProductionInitializerDescriptor::getArgs(const Ref<script::ITarget>&) const {
    return Value::list({Value::list({"production_id", getId()})});
}

} // namespace zanderly::interaction
