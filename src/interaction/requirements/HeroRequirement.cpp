/*
 * Looks a hero up by id among the categorised objects and keeps it as either free or busy, so
 * after an update at most one of the two references is set.
 */
#include "interaction/requirements/HeroRequirement.h"

#include "link/Content.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/IHero.h"
#include "world/objects/WorldObject.h"

namespace zanderly::interaction {

namespace {

Ref<world::WorldObject> findHero(std::string_view heroId, const std::vector<std::string>& categories) {
    for (const Ref<world::WorldObject>& object : G::categories->getObjectsWithCategories(categories)) {
        if (const auto hero = world::IHero::of(*object); hero && hero->getHeroId() == heroId)
            return object;
    }
    return nullptr;
}

} // namespace

HeroRequirement::HeroRequirement(std::string heroId)
    : RequirementDescription(G::cnt->getData(T::CATEGORIES, "hero")["img"].textOr()), _heroId(std::move(heroId)) {}

// Does the first lookup, so that both references are filled before a caller's own update().
void HeroRequirement::constructed() {
    RequirementDescription::constructed();
    update();
}

void HeroRequirement::update(const Ref<world::WorldObject>& object) {
    _free = findHero(_heroId, {"hero", "free"});
    // The wider search runs only when no free hero was found, since a free one would match it too.
    _candidate = _free ? nullptr : findHero(_heroId, {"hero"});
    RequirementDescription::update(object);
}

} // namespace zanderly::interaction
