#pragma once

#include "base/Value.h"

#include <map>
#include <string>

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::economy {

/// Counts what the village's shelters hold, for the animal book, and finds the shop object that builds a shelter's
/// construction level. It lives for the whole process, and its cache of shop objects outlasts reloads.
class AnimalShelters final : public virtual Object {
public:
    /// Animals of that kind that a shelter holds; one that roams the village free does not count.
    int getAnimalInSheltersCount(std::string_view animalId) const;
    /// The total of "free_spots" over the shelters of the category.
    int getFreeSpotsInSheltersCount(std::string_view shelterCategory) const;
    /// Shelters of the category whose first asset plays the animation of the first of `assets`: those that stand at
    /// that construction level.
    int getSheltersUpgradesCount(std::string_view shelterCategory, const Value& assets) const;
    /// The first animal of that kind held by a shelter, or null.
    Ref<world::WorldObject> getAnimalFromShelters(std::string_view animalId) const;
    /// The id of the first "shop_objects" row that builds the construction, or null. Hits are kept, misses are not.
    Value getShopObjectId(const Value& constructionId);
    /// That row itself as the content now has it, or null.
    Value getShopObject(const Value& constructionId);

private:
    /// Shop object ids by construction id. Only ids are kept, since a reload may bring other rows under them.
    std::map<std::string, Value, std::less<>> _shopObjects;
};

} // namespace zanderly::economy
