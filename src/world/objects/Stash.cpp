/*
 * Keeps the stored objects grouped by tab and tells which tab an object belongs to. Initialising
 * empties the groups and rebuilds the category-to-tab table from content. Adding and removing do
 * not consult that table: they take the tab as given and then dispatch `changed`.
 */
#include "world/objects/Stash.h"

#include "link/Content.h"
#include "script/properties/PlayerProperties.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"

namespace zanderly::world {

Stash::Stash() : ManagerBase(shell::ManagerEnum::STASH) {
    addInitializationRequirement(shell::ManagerEnum::OBJECTS, INIT_STATE);
}

void Stash::abstractInitialize() {
    _stashedObjects.clear();
    _categoryToStashType.clear();
    // A category listed under two such tabs ends up with the later one, as the assignment
    // overwrites.
    for (const Value tab : G::cnt->getTable(T::WAREHOUSE_TABS).items())
        if (tab["type"] == shell::GameEnum::OBJECTS_STASH)
            for (const Value category : tab["categories"].items())
                _categoryToStashType[category.toText()] = tab["id"].toText();
}

void Stash::addToStash(const std::string& stashType, WorldObject& object) {
    _stashedObjects[stashType].emplace_back(object);
    changed.dispatch();
}

void Stash::removeFromStash(const std::string& stashType, const WorldObject& object) {
    // Erases every entry of the object, so one added twice goes completely. `changed` fires even
    // if there was none.
    std::erase(_stashedObjects[stashType], &object);
    changed.dispatch();
}

std::vector<Ref<WorldObject>> Stash::getObjectsFromType(const std::string& type) const {
    const auto found = _stashedObjects.find(type);
    return found == _stashedObjects.end() ? WorldObjects() : found->second;
}

std::string Stash::getObjectStashType(WorldObject& object) const {
    // The map is sorted by category text, which decides the tab of an object in several
    // categories.
    for (const auto& [category, tab] : _categoryToStashType)
        if (G::categories->checkCategory(category, object))
            return tab;
    return {};
}

bool Stash::canStore(const Value& rewards) const {
    // One for the whole list: a fresh one per reward would test each alone.
    script::RunningLimits limits;
    for (const Value reward : rewards.items()) {
        const std::int32_t amount = reward[1].toInt32();
        if (!G::property->canStore(reward[0].toText(), amount, limits) ||
            !G::objects->canStore(reward[0], amount, limits))
            return false;
    }
    return true;
}

} // namespace zanderly::world
