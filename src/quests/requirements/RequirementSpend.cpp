/*
 * Gives the listener a descriptor whose type is the one-element list of its tag, and completes it
 * in one step after payment.
 */
#include "quests/requirements/RequirementSpend.h"

#include "link/session/ClientToServer.h"
#include "script/requirements/RequirementTargetDescriptor.h"
#include "shell/G.h"

namespace zanderly::quests {

RequirementSpend::RequirementSpend(std::string_view ownerId, Value row, std::optional<std::int32_t> missing)
    : RequirementListener(
          ownerId, row, missing,
          make<script::RequirementTargetDescriptor>(Value::list({TAG}), row["target"])->fillUriDetails()) {}

std::string RequirementSpend::getPropertyId() const {
    // A target of ["wood", 5] and a bare "wood" both give "wood".
    const Value& target = getData()["target"];
    return (target.isList() ? target[0] : target).toText();
}

void RequirementSpend::paid() {
    // Completing may end the quest and this listener with it.
    const std::string ownerId = getOwnerId();
    const std::string requirementId = getRequirementId();
    // Adds the whole remainder, so with 30 of 50 done it advances by 20.
    advance(getMissing());
    G::c2s->spend_requirement(ownerId, requirementId);
}

} // namespace zanderly::quests
