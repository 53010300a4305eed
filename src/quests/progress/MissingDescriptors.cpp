/*
 * Turns unmet needs into progress descriptors that a screen can show.
 * initializerMissingDescriptors passes each unfulfilled requirement to addMissing, which picks the
 * descriptors by the requirement's type and hands costs on to costMissingDescriptors. The lists
 * are snapshots: a need that arises later gets no entry.
 */
#include "quests/progress/MissingDescriptors.h"

#include "economy/costs/CostUtil.h"
#include "interaction/requirements/HeroRequirement.h"
#include "quests/progress/ObjectProgressDescriptor.h"
#include "quests/progress/ResourceProgressDescriptor.h"
#include "script/initializers/Initializer.h"
#include "script/properties/PlayerProperties.h"
#include "script/requirements/CategoriesRequirement.h"
#include "script/requirements/CostRequirement.h"
#include "shell/G.h"
#include "world/objects/WorldObject.h"

namespace zanderly::quests {
namespace {

// A requirement that matches none of the branches adds nothing, so an empty result does not prove
// that all requirements are met.
void addMissing(MissingDescriptors& missing, script::RequirementDescription& requirement) {
    const Ref<script::RequirementDescription> unmet = requirement;
    if (requirement.getType() == script::RequirementDescription::RESOURCE_REQUIREMENT) {
        missing.emplace_back(make<ResourceProgressDescriptor>(requirement.getId(), requirement.getRequired()));
    } else if (const auto categories = unmet.as<script::CategoriesRequirement>()) {
        // Each candidate gets its own entry, so one requirement can add several.
        for (const Ref<world::WorldObject>& candidate : categories->getCandidates())
            missing.emplace_back(make<ObjectProgressDescriptor>(*candidate));
    } else if (const auto hero = unmet.as<interaction::HeroRequirement>(); hero && hero->getCandidate()) {
        missing.emplace_back(make<ObjectProgressDescriptor>(*hero->getCandidate()));
    } else if (const auto cost = unmet.as<script::CostRequirement>()) {
        std::ranges::move(costMissingDescriptors(cost->getCost()), std::back_inserter(missing));
    }
}

} // namespace

MissingDescriptors costMissingDescriptors(const Value& cost) {
    MissingDescriptors missing;
    for (const Value pair : economy::CostUtil::summed(cost).items()) {
        // Amounts are compared after summing: pairs of 5 and 3 for one property need 8, so a
        // player with 6 lacks it although each pair alone is covered. The entry gets the full 8,
        // not the shortfall of 2, because the descriptor subtracts what is owned itself. Owning
        // exactly enough adds no entry.
        if (G::property->getValue(pair[0].toText()).toNumber() < pair[1].toNumber())
            missing.emplace_back(make<ResourceProgressDescriptor>(pair[0].toText(), pair[1].toInt32()));
    }
    return missing;
}

MissingDescriptors initializerMissingDescriptors(script::Initializer& initializer) {
    MissingDescriptors missing;
    for (const Ref<script::RequirementDescription>& requirement : initializer.getRequirements()) {
        if (!requirement->isFullfilled())
            addMissing(missing, *requirement);
    }
    return missing;
}

} // namespace zanderly::quests
