/*
 * Links a property to the storages its categories name, so that a change of the property moves
 * their amounts or limits. initRelations builds the links and counts the starting value;
 * afterwards changeFrom carries each change on, and canStore tests rewards against the room left.
 */
#include "script/properties/ObjectStorage.h"

#include "link/Content.h"
#include "script/properties/PlayerProperties.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::script {

void ObjectStorage::initRelations(std::string_view key, const Value& categories, ObjectStorages& storages,
                                  std::int32_t value) {
    std::vector<Relation> relations;
    const auto collect = [&](const Value& operationAndStorage, Storage::Change type) {
        if (!operationAndStorage.isList())
            return;
        const Relation relation{G::property->getStorage(operationAndStorage[1].toText()), type,
                                operationAndStorage[0].toText()};
        // Two categories that name the same storage, change and operation count once, or the value
        // would enter that storage twice.
        if (std::ranges::find(relations, relation) == relations.end())
            relations.push_back(relation);
    };
    for (const Value category : categories.items()) {
        const Value row = G::cnt->getData(T::PROPERTY_CATEGORIES, category);
        collect(row["takes"], Storage::Change::Amount);
        collect(row["provides"], Storage::Change::Limit);
    }

    for (const auto& [storage, type, operation] : relations) {
        // The entry is made only once there is a relation, so a key that touches no storage stays
        // out of the map.
        Ref<ObjectStorage>& entry = storages[std::string(key)];
        if (!entry)
            entry = make<ObjectStorage>();
        entry->addRelation(*storage, type, operation);
        if (value != 0)
            storage->change(type, operation, value);
    }
}

void ObjectStorage::addRelation(Storage& storage, Storage::Change type, std::string operation) {
    _relations.push_back({storage, type, std::move(operation)});
}

void ObjectStorage::changeFrom(std::int32_t oldValue, std::int32_t newValue) {
    for (const auto& [storage, type, operation] : _relations)
        storage->changeFrom(type, operation, oldValue, newValue);
}

bool ObjectStorage::canStore(std::int32_t amount, RunningLimits& limits) const {
    for (const Relation& relation : _relations) {
        const std::int64_t freeNow = std::int64_t{relation.storage->getLimit()} - relation.storage->getAmount();
        // The free room is read only on the first meeting with a storage; later calls go on from
        // what is left. With a limit of 100 and 90 held, rewards of 6 and 5 leave 4 and then -1,
        // so the second is refused.
        std::int64_t& room = limits.try_emplace(relation.storage, freeNow).first->second;
        room -= amount;
        if (room < 0)
            return false;
    }
    return true;
}

bool ObjectStorage::takesStorage(std::string_view name) const {
    return std::ranges::any_of(_relations, [name](const Relation& relation) {
        return relation.type == Storage::Change::Amount && relation.storage->getName() == name;
    });
}

} // namespace zanderly::script
