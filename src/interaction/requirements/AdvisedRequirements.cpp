#include "interaction/requirements/AdvisedRequirements.h"

#include "behaviours/economy/ControllerProduction.h"
#include "behaviours/economy/equipment/ControllerEquipment.h"
#include "link/Content.h"
#include "script/properties/Properties.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "world/objects/WorldObject.h"
#include "world/ownerships/OwnershipsManager.h"

namespace zanderly::interaction {

void AdvisedRequirement::update(const Ref<world::WorldObject>& object) {
    if (object)
        _advice = test(*object);
    RequirementDescription::update(object);
}

bool AdvisedRequirement::fallback(const Ref<world::IInteractable>&) {
    if (_advice) {
        G::screens->showTip(shell::HeroesEnum::JEFF, G::cnt->getLockit(_advice->title),
                            G::cnt->getLockit(_advice->text));
    }
    return true;
}

std::optional<AdvisedRequirement::Advice> NoChildrenRequirement::test(world::WorldObject& object) const {
    constexpr Advice kOccupied{417, 565};
    return G::ownerships->getChildren(object.getUId()).empty() ? std::nullopt : std::optional(kOccupied);
}

std::optional<AdvisedRequirement::Advice> ProductionQueueRequirement::test(world::WorldObject& object) const {
    constexpr Advice kQueueFull{329, 557};
    const auto production = object.controller<behaviours::ControllerProduction>();
    const std::size_t queued = object.properties->getValue(behaviours::ControllerProduction::QUEUE).size();
    const bool hasRoom = std::cmp_less_equal(queued, production ? production->getQueueLength() : 0);
    return hasRoom ? std::nullopt : std::optional(kQueueFull);
}

std::optional<AdvisedRequirement::Advice> EquipmentSlotRequirement::test(world::WorldObject& object) const {
    using behaviours::Equipment;
    constexpr Advice kSlotsFull{388, 560};
    constexpr Advice kMostDurable{389, 561};
    constexpr Advice kLongestLasting{390, 562};

    const auto equipment = object.controller<behaviours::ControllerEquipment>();
    switch (equipment ? equipment->canBeAdded(_equipmentId) : Equipment::EQUIPMENT_OK) {
    case Equipment::EQUIPMENT_FULL: return kSlotsFull;
    case Equipment::EQUIPMENT_MAX_DURABILITY: return kMostDurable;
    case Equipment::EQUIPMENT_MAX_TIME: return kLongestLasting;
    case Equipment::EQUIPMENT_OK: break;
    }
    return std::nullopt;
}

} // namespace zanderly::interaction
