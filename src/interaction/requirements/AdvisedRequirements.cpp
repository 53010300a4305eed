/*
 * Keeps the outcome of the last test as advice, so that the fulfilled state and the tip in the
 * fallback rest on the same test.
 */
#include "interaction/requirements/AdvisedRequirements.h"

#include "link/Content.h"
#include "script/properties/Properties.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "world/objects/WorldObject.h"
#include "world/ownerships/OwnershipsManager.h"

namespace zanderly::interaction {

void AdvisedRequirement::update(const Ref<world::WorldObject>& object) {
    // Without an object the last advice stays. Before the first test there is none, and the
    // requirement counts as fulfilled.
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

} // namespace zanderly::interaction
