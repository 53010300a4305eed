/*
 * Answers questions about shelters and their animals by walking the objects of a category, and
 * finds the shop object for a construction. The counts are taken anew on each call and nothing of
 * them is stored. Only the ids of shop objects are kept between calls: getShopObject gets the id
 * through getShopObjectId and then reads the row from the content.
 */
#include "economy/AnimalShelters.h"

#include "economy/ShopObjects.h"
#include "link/Content.h"
#include "script/properties/Properties.h"
#include "shell/BehaviourConstants.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/WorldObject.h"

namespace zanderly::economy {

namespace {

world::CategoryCache::Objects inCategory(std::string_view category) {
    return G::categories->getObjectsFromCategories({std::string(category)});
}

// An object counts as sheltered when it has an ownership controller; the shelter itself is not
// consulted.
bool isSheltered(const world::WorldObject& object) {
    return static_cast<bool>(object.getController(shell::BehaviourConstants::CONTROLLER_OWNERSHIP));
}

Value firstAnimation(const world::WorldObject& object) {
    return object.getFrontAsset()["animation"];
}

} // namespace

int AnimalShelters::getAnimalInSheltersCount(std::string_view animalId) const {
    int count = 0;
    for (const Ref<world::WorldObject>& object : inCategory(animalId))
        count += isSheltered(*object) ? 1 : 0;
    return count;
}

int AnimalShelters::getFreeSpotsInSheltersCount(std::string_view shelterCategory) const {
    int total = 0;
    for (const Ref<world::WorldObject>& object : inCategory(shelterCategory))
        total += object->properties->getValue("free_spots").toInt32();
    return total;
}

int AnimalShelters::getSheltersUpgradesCount(std::string_view shelterCategory, const Value& assets) const {
    const Value wanted = assets[0]["animation"];
    // Without an animation to look for there is no level to compare. Going on could match shelters
    // that have no animation either.
    if (wanted.isNullish())
        return 0;
    int count = 0;
    for (const Ref<world::WorldObject>& object : inCategory(shelterCategory))
        count += looseEquals(firstAnimation(*object), wanted) ? 1 : 0;
    return count;
}

Ref<world::WorldObject> AnimalShelters::getAnimalFromShelters(std::string_view animalId) const {
    // The order of the category decides which animal is first, and the walk ends at the first hit.
    for (const Ref<world::WorldObject>& object : inCategory(animalId)) {
        if (isSheltered(*object))
            return object;
    }
    return nullptr;
}

// Looks in the cache first and walks the table only on a miss. The key is the id as text, so ids
// with the same text share one entry.
Value AnimalShelters::getShopObjectId(const Value& constructionId) {
    const std::string key = constructionId.toText();
    if (const auto found = _shopObjects.find(key); found != _shopObjects.end())
        return found->second;
    Value id = ShopObjects::findByConstruction(constructionId)["id"];
    // Returning before the emplace keeps a miss out of the cache, so a row that a reload brings
    // later can still be found.
    if (id.isNullish())
        return nullptr;
    _shopObjects.emplace(key, id);
    return id;
}

// Reads the row on each call instead of caching it, so changed content shows at once even when the
// id came from the cache.
Value AnimalShelters::getShopObject(const Value& constructionId) {
    const Value id = getShopObjectId(constructionId);
    if (id.isNullish())
        return nullptr;
    // A row added to the table after its index was made is found only by walking it.
    Value row = G::cnt->getData(T::SHOP_OBJECTS, id);
    return row.isRecord() ? row : ShopObjects::findByConstruction(constructionId);
}

} // namespace zanderly::economy
