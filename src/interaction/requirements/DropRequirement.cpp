/*
 * Asks the stash about the whole reward list at each check and keeps no result, so the answer
 * needs no update() beforehand.
 */
#include "interaction/requirements/DropRequirement.h"

#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/events/ShowMeEvent.h"
#include "world/objects/Stash.h"

namespace zanderly::interaction {

bool DropRequirement::isFullfilled() const {
    return G::stash->canStore(_rewards);
}

bool DropRequirement::fallback(const Ref<world::IInteractable>&) {
    G::eventBus->dispatchEvent(shell::ShowMeEvent(shell::ShowMeKind::WAREHOUSE, "", "full"));
    return true;
}

} // namespace zanderly::interaction
