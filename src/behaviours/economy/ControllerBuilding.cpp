/*
 * Takes an object through its construction one stage at a time, with a property that counts the
 * remaining steps down to 0. Setup starts the counter at one more than the number of stages. A
 * building step swaps the shown asset for the next one by running other actions on the target, and
 * at 0 it has the controller dropped. The stages come from the content table, so only the
 * construction's id is stored with the controller.
 */
#include "behaviours/economy/ControllerBuilding.h"

#include "behaviours/economy/ControllerPanel.h"
#include "behaviours/economy/ControllerUpgrade.h"
#include "interaction/initializers/BuildingInitializerDescriptor.h"
#include "link/Content.h"
#include "script/BehaviourManager.h"
#include "script/Kind.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "script/properties/Properties.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {

using script::Action;
using script::ExecutionContext;
using script::Result;

namespace {

/// The property that counts the steps still to be taken: one more than there are stages, at first.
constexpr std::string_view kStepCounter = "building_step";

/// Every change is an action of its own, so that quests and simulations learn of it.
Result buildingStep(Action& action, ExecutionContext& context) {
    const auto building = action.behaviour<ControllerBuilding>();
    const Value stages = building ? building->getStages() : Value::list();
    const Ref<script::ITarget> target = context.getCurrentTarget();
    script::Stack& stack = context.getDataStack();

    const std::int32_t before = action.getProperties()->getValue(kStepCounter).toInt32();
    // Comparing with std::cmp_less_equal keeps a negative counter from turning into a huge
    // unsigned number.
    const bool showsStage = std::cmp_less_equal(before, stages.size());
    // With 3 stages the counter starts at 4, where no stage is shown yet, so 3 are left. Then 3
    // gives 2, 2 gives 1 and 1 gives 0. A counter that is too high, such as 9, also becomes 3, and
    // one of 0 or less stays at 0.
    const std::int32_t left = showsStage ? std::max(before, 1) - 1 : static_cast<std::int32_t>(stages.size());
    if (showsStage)
        G::behaviours->action(target, "drop_asset", context);

    stack.push(kStepCounter, left);
    // The "property" action finds the new value under the property's own name, so the value and
    // this operator are pushed together.
    stack.push("operator", Value::list({kStepCounter, "set"}));
    G::behaviours->action(target, "property", context);

    if (left > 0) {
        // With 3 left this is stages[2], the last record. It is cloned so that the object does not
        // share the content table's own record.
        stack.push("asset", stages[left - 1].clone());
        G::behaviours->action(target, "push_asset", context);
    }
    if (building)
        building->getOwner()->updateView();
    if (left == 0) {
        stack.push("controller_type", ControllerBuilding::kKind);
        G::behaviours->action(target, "drop_controller", context);
    }
    return Result::Ok;
}

struct ControllerBuildingDescriptor final : script::DescriptorOf<ControllerBuilding> {
    ControllerBuildingDescriptor() {
        addAction("building_step", buildingStep);

        InitializerDescriptors offered;
        for (const Value row : G::cnt->getTable(T::OBJECT_CONSTRUCTIONS).items()) {
            if (row["macro"] != ControllerUpgrade::kUpgradeMacro)
                offered.push_back(make<interaction::BuildingInitializerDescriptor>(row));
        }
        addInitializerDescriptors(offered);
    }

    // Of the constructions registered above, only the one with this controller's id is offered.
    bool filter(script::BaseObjectController& controller, script::InitializerDescriptor& descriptor) const override {
        return looseEquals(descriptor.getId(), dynamic_cast<ControllerBuilding&>(controller).getId());
    }

    Value prepareData(Action&, ExecutionContext& context) override {
        return Value::record({{"id", context.getDataStack().pop("construction_id")}});
    }
};

const script::KindRegistration<ControllerBuildingDescriptor> kRegistration;

} // namespace

Result ControllerBuilding::setData(const Value& data) {
    // Set before the counter, since getStages looks up the row by this id.
    _id = data["id"];
    // 0 means that no construction is under way, so the count begins; another value is progress to
    // be kept. As the last step leaves 0, a later construction on the same object starts afresh.
    if (_owner->properties->getValue(kStepCounter).toInt32() == 0)
        _owner->properties->setValue(kStepCounter, getStages().size() + 1);
    return Result::Ok;
}

Value ControllerBuilding::getStoredData() const {
    return entryWith(Value::record({{"id", _id}}));
}

Ref<script::IInterfaceDescriptor> ControllerBuilding::getInterfaceDescriptor() {
    return standardPanel(*this, offeredInitializers(*this));
}

Value ControllerBuilding::getStages() const {
    return G::cnt->getData(T::OBJECT_CONSTRUCTIONS, _id)["stages"];
}

ControllerBuilding::Step ControllerBuilding::nextStep() const {
    const auto count = static_cast<std::int32_t>(getStages().size()) + 1;
    std::int32_t left = _owner->properties->getValue(kStepCounter).toInt32();
    // A counter out of range reads as a construction not yet begun. With 3 stages the count is 4:
    // 4 left is step 1, 1 left is step 4, and 0 left is step 1 again.
    if (left <= 0 || left > count)
        left = count;
    return {.number = count - left + 1, .count = count};
}

} // namespace zanderly::behaviours
