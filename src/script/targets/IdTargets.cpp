/*
 * Decides which filters match a target that is only an id. The tag must be equal, while ids are
 * compared loosely; a hero job and an animal article can also match through a content row.
 */
#include "script/targets/IdTargets.h"

#include "link/Content.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::script {

bool BaseIdTarget::isNamedBy(const Value& filter, std::string_view tag) const {
    return filter[0] == tag && looseEquals(filter[1], _id);
}

bool TargetFriend::verify(const Value& filter) {
    return filter.empty() || isNamedBy(filter);
}

bool TargetExpansion::verify(const Value& filter) {
    return isNamedBy(filter);
}

bool TargetHeroJob::verify(const Value& filter) {
    if (filter.size() != 2)
        return filter.empty();
    if (filter[0] != "hero_id")
        return isNamedBy(filter);
    const Value job = G::cnt->getData(_table, _id);
    // With ["hero_id", 7] the row under this id must name 7 as its hero. Without such a row
    // nothing matches.
    return job.isRecord() && looseEquals(job["hero"], filter[1]);
}

bool TargetId::verify(const Value& filter) {
    // For the kind "quest", ["quest"] matches whatever the id is, but [] does not.
    if (filter.size() == 1)
        return filter[0] == _kind;
    return filter.size() == 2 && isNamedBy(filter, _kind);
}

bool TargetWarehouseUpgrade::verify(const Value& filter) {
    return filter.empty() || isNamedBy(filter);
}

bool TargetAnimalArticle::verify(const Value& filter) {
    if (filter.size() != 2)
        return filter.empty();
    if (filter[0] != "animal")
        return isNamedBy(filter);
    // The row is that of the animal, so its list is searched for this id.
    for (const Value article : G::cnt->getData(T::ANIMAL_DETAILS, filter[1])["articles"].items()) {
        if (looseEquals(article, _id))
            return true;
    }
    return false;
}

} // namespace zanderly::script
