/*
 * Keeps a registry of world objects by identifier and answers questions about them: which exist,
 * which is closest, which belong to given categories. Category queries go through G::categories,
 * and this class filters or measures the result. Storages are built from the templates' stash
 * controllers on initialization, keyed by the text of the controller's category list, and canStore
 * looks them up by the same text.
 */
#include "world/objects/WorldObjectManager.h"

#include "link/Content.h"
#include "shell/BehaviourConstants.h"
#include "shell/G.h"
#include "shell/ObjectUtil.h"
#include "shell/T.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/WorldObject.h"

#include <algorithm>

namespace zanderly::world {
namespace {

/// The lists of categories of a template's stash controllers.
std::vector<Value> stashCategoriesOf(const Value& objectTemplate) {
    // One entry per stash controller, so a template with none gives an empty vector and canStore
    // then answers true.
    std::vector<Value> lists;
    for (const Value controller : objectTemplate["controllers"].items())
        if (controller["_type_"] == shell::BehaviourConstants::CONTROLLER_STASH)
            lists.push_back(controller["category"]);
    return lists;
}

} // namespace

void WorldObjectManager::abstractInitialize() {
    _objects.clear();
    _storages.clear();
    // Templates whose category lists read the same share one storage, and an id that is already
    // present is skipped.
    for (const Value row : G::cnt->getTable(T::TEMPLATE).items())
        for (const Value& categories : stashCategoriesOf(row))
            if (const std::string id = categories.toText(); !_storages.contains(id))
                script::ObjectStorage::initRelations(id, categories, _storages);
}

WorldObjects WorldObjectManager::all() const {
    std::vector<Entry> entries;
    entries.reserve(_objects.size());
    for (const auto& [uid, entry] : _objects)
        entries.push_back(entry);
    // The map has no order of its own, so the number given in add restores the order of arrival.
    std::ranges::sort(entries, {}, &Entry::order);
    WorldObjects objects;
    for (Entry& entry : entries)
        objects.push_back(std::move(entry.object));
    return objects;
}

void WorldObjectManager::add(WorldObject& object) {
    // Adding an identifier again also gives it a new number, which moves it to the end of all().
    _objects[object.getUId()] = {object, _added++};
}

void WorldObjectManager::remove(const WorldObject& object) {
    // The comparison is by address: an object that has been replaced under the same identifier
    // cannot remove its successor when it goes.
    if (getObject(object.getUId()) == &object)
        _objects.erase(object.getUId());
}

Ref<WorldObject> WorldObjectManager::getObject(const script::UId& uid) const {
    const auto found = _objects.find(uid);
    return found == _objects.end() ? nullptr : found->second.object;
}

bool WorldObjectManager::canStore(const Value& templateId, std::int32_t amount, script::RunningLimits& limits) const {
    // Stops at the first storage that refuses, so the ones after it are not asked. A list without
    // a storage sets no limit.
    return std::ranges::all_of(stashCategoriesOf(G::cnt->getData(T::TEMPLATE, templateId)),
                               [&](const Value& categories) {
                                   const Ref<script::ObjectStorage> storage = getObjectStorage(categories.toText());
                                   return !storage || storage->canStore(amount, limits);
                               });
}

Ref<script::ObjectStorage> WorldObjectManager::getObjectStorage(std::string_view id) const {
    const auto found = _storages.find(id);
    return found == _storages.end() ? nullptr : found->second;
}

WorldObjects WorldObjectManager::getObjectsSatisfyingCategories(const Value& categories) const {
    return G::categories->getObjectsWithCategories(
        shell::ArrayUtil::arrayToStringVector(categories.isList() ? categories : Value::list({categories})));
}

Ref<WorldObject> WorldObjectManager::getClosestObject(const Value& categories, Point worldPoint) const {
    WorldObjects candidates = getObjectsSatisfyingCategories(categories);
    // Objects without a positioning are dropped before their map position is asked for. If none
    // remain, the result is null.
    std::erase_if(candidates, [](const Ref<WorldObject>& object) { return !object->positioning; });
    const auto closest = std::ranges::min_element(candidates, {}, [worldPoint](const Ref<WorldObject>& object) {
        return distance(worldPoint, object->getMapPosition());
    });
    return closest == candidates.end() ? nullptr : *closest;
}

WorldObjects WorldObjectManager::getObjectsForHud(const WorldObject& object) const {
    std::vector<std::string> ids = G::categories->getObjectCategories(object);
    std::erase_if(
        ids, [](const std::string& id) { return !G::cnt->getData(T::CATEGORIES, id)["behaviour"]["hud"].truthy(); });
    return G::categories->getObjectsWithCategories(ids);
}

} // namespace zanderly::world
