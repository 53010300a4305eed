/*
 * Turns a row of "equipments" into an initializer that uses an item on an object. The descriptor's
 * constructor looks up the item's property and picks the script, create() attaches the
 * requirements, and the initializer starts a schedule when it is performed. The test runsMacro
 * splits the rows in all three steps: a macro row runs its target with its own arguments, while
 * another row runs "add_equipment" with its id and needs room on the object. The three uses must
 * agree, or a row would be checked one way and run the other.
 */
#include "behaviours/economy/equipment/EquipmentInitializerDescriptor.h"

#include "base/Text.h"
#include "behaviours/economy/equipment/ControllerEquipment.h"
#include "interaction/initializers/PredefinedInitializers.h"
#include "interaction/requirements/AdvisedRequirements.h"
#include "interaction/requirements/ResourceRequirement.h"
#include "link/Content.h"
#include "link/content/ContentDataUtil.h"
#include "script/BehaviourManager.h"
#include "script/properties/PlayerProperties.h"
#include "script/requirements/CustomSatisfiesRequirement.h"
#include "script/schedules/Schedule.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {

namespace {

/// Such an item is used up in running a macro, and takes no slot.
bool runsMacro(const Value& row) {
    return row["type"] == T::MACROS;
}

class EquipmentInitializer final : public script::Initializer {
public:
    using Initializer::Initializer;

    // The base class goes first and can stop the run. The result is false even after the schedule
    // has been started, so a caller cannot read success from it.
    bool perform(const Ref<world::IInteractable>& interactable) override {
        if (!Initializer::perform(interactable))
            return false;
        const Value& row = getDescriptor().getData();
        const Run run = prepareRun();
        if (runsMacro(row)) {
            run.macro->setupActions(row["target"]);
            run.schedule->getDataStack().pushMultiple(row["args"]);
        } else {
            run.macro->addExpressions(*getDescriptor().getSequence());
            // The id has to be on the stack before the schedule executes, so that it is there when
            // the sequence runs.
            run.schedule->getDataStack().push("equipment", row["id"]);
        }
        run.schedule->execute();
        return false;
    }

    // The amount is read at each call, so the text follows the property: a value of 3 gives "x3".
    std::optional<TextData> getInitializerTextData() const override {
        const Value held = G::property->getValue(getDescriptor().getData()["property"].toText());
        return TextData{text::format("x{}", held.toInt32()), {}};
    }
};

/// The object can take a row of the table "equipments".
class EquipmentSlotRequirement final : public interaction::AdvisedRequirement {
public:
    explicit EquipmentSlotRequirement(std::string equipmentId) : _equipmentId(std::move(equipmentId)) {}

    std::string_view getType() const override { return EQUIPMENT_SLOT_REQUIREMENT; }

private:
    // No advice means that nothing stands in the way. An object without a ControllerEquipment
    // counts as EQUIPMENT_OK, so this requirement does not hold it back.
    std::optional<Advice> test(world::WorldObject& object) const override {
        constexpr Advice kSlotsFull{388, 560};
        constexpr Advice kMostDurable{389, 561};
        constexpr Advice kLongestLasting{390, 562};

        const auto equipment = object.controller<ControllerEquipment>();
        switch (equipment ? equipment->canBeAdded(_equipmentId) : Equipment::EQUIPMENT_OK) {
        case Equipment::EQUIPMENT_FULL: return kSlotsFull;
        case Equipment::EQUIPMENT_MAX_DURABILITY: return kMostDurable;
        case Equipment::EQUIPMENT_MAX_TIME: return kLongestLasting;
        case Equipment::EQUIPMENT_OK: break;
        }
        return std::nullopt;
    }

    std::string _equipmentId;
};

} // namespace

// The property row is fetched in the initializer list because the tooltip and the icon below are
// both taken from it.
EquipmentInitializerDescriptor::EquipmentInitializerDescriptor(const Value& row)
    : InitializerDescriptor(T::EQUIPMENTS, row["id"]), _propertyData(G::cnt->getData(T::PROPERTIES, row["property"])) {
    setData(row).setLocks(row["lock"]).setVisibilityLocks(row["visual"]);
    setTooltipDetails(Value::record(
        {{"text_id", _propertyData["name_text_id"]}, {"desc_text_id", _propertyData["description_text_id"]}}));
    setWidgetDescriptor(script::WidgetDescriptor().setIcon(_propertyData["img"].textOr()))
        .parsePosition(row["position"]);
    setSequence(runsMacro(row) ? G::behaviours->macroScript(row["target"])
                               : interaction::singleActionScript("add_equipment"));
}

Ref<script::Initializer> EquipmentInitializerDescriptor::create(script::ITarget& target) {
    const Value& row = getData();
    script::Requirements requirements{make<interaction::ResourceRequirement>(row["property"].toText(), 1),
                                      make<script::CustomSatisfiesRequirement>()->free()};
    // Extra checks come from the row's own "satisfies" argument. A row without such a list adds no
    // requirement here.
    if (const Value checks = link::ContentDataUtil::getFromArgs(row["args"], "satisfies"); checks.isList())
        requirements.push_back(make<script::CustomSatisfiesRequirement>(checks));
    if (!runsMacro(row))
        requirements.push_back(make<EquipmentSlotRequirement>(getId().toText()));
    return make<EquipmentInitializer>(target.worldObject(), *this, std::move(requirements));
}

std::uint32_t EquipmentInitializerDescriptor::getActionTime() const {
    return script::findArg(getData()["args"], "duration").toUint32();
}

} // namespace zanderly::behaviours
