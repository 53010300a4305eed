#include "interaction/requirements/AdvisedRequirements.h"

#include "link/Content.h"
#include "script/properties/Properties.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "ui/widgets/tips/HeroTip.h"
#include "ui/widgets/tips/TipDefaultContent.h"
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
        const auto content =
            make<ui::TipDefaultContent>(G::cnt->getLockit(_advice->title), G::cnt->getLockit(_advice->text));
        make<ui::HeroTip>(shell::HeroesEnum::JEFF)->setContent(*content).show();
    }
    return true;
}

std::optional<AdvisedRequirement::Advice> NoChildrenRequirement::test(world::WorldObject& object) const {
    constexpr Advice kOccupied{417, 565};
    return G::ownerships->getChildren(object.getUId()).empty() ? std::nullopt : std::optional(kOccupied);
}

std::optional<AdvisedRequirement::Advice> ProductionQueueRequirement::test(world::WorldObject& object) const {
    constexpr Advice kQueueFull{329, 557};
    // TODO(behaviours/economy): the getQueueLength() of the object's ControllerProduction, if it has one
    const std::int64_t queueLength = 0;
    const auto queued = static_cast<std::int64_t>(object.properties->getValue("production_queue").size());
    return queueLength >= queued ? std::nullopt : std::optional(kQueueFull);
}

std::optional<AdvisedRequirement::Advice> EquipmentSlotRequirement::test(world::WorldObject&) const {
    // TODO(behaviours/economy): by canBeAdded(_equipmentId) of the object's ControllerEquipment, if it has one:
    // EQUIPMENT_FULL is {388, 560}, EQUIPMENT_MAX_DURABILITY {389, 561} and EQUIPMENT_MAX_TIME {390, 562}
    return std::nullopt;
}

} // namespace zanderly::interaction
