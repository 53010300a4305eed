/*
 * Looks through the configured tiers for the first whose id loosely equals the badge's own.
 */
#include "social/IdentityData.h"

#include "link/Content.h"
#include "shell/G.h"

namespace zanderly::social {

Value IdentityBadgeData::getData() const {
    for (Value tier : G::cnt->getParameter("badges_tiers").items()) {
        if (looseEquals(tier["id"], getId()))
            return tier;
    }
    return nullptr;
}

} // namespace zanderly::social
