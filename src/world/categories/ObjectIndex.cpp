#include "world/categories/ObjectIndex.h"

#include "base/Numbers.h"
#include "world/objects/WorldObject.h"

namespace zanderly::world {
namespace {

std::int32_t sortWeightOf(const WorldObject& object) {
    const Point position = object.getPosition();
    return toInt32(position.y + 10000 * position.x);
}

} // namespace

void ObjectIndex::enter(const std::string& name, WorldObject& object) {
    const std::int32_t weight = sortWeightOf(object);
    const auto [listed, isNew] = _weights[&object].try_emplace(name, weight);
    if (!isNew && listed->second == weight)
        return;
    ObjectTree& tree = _trees[name];
    if (!isNew)
        tree.removeValue(std::exchange(listed->second, weight), object);
    tree.put(weight, object);
}

void ObjectIndex::leave(const std::string& name, WorldObject& object) {
    if (has(name, object))
        _trees[name].removeValue(_weights[&object].extract(name).mapped(), object);
}

void ObjectIndex::leaveAll(WorldObject& object) {
    for (const std::string& name : namesOf(object))
        leave(name, object);
    _weights.erase(&object);
}

void ObjectIndex::file(WorldObject& object, std::span<const Filed> names) {
    const std::int32_t weight = sortWeightOf(object);
    const auto found = _weights.find(&object);
    Weights* weights = found == _weights.end() ? nullptr : &found->second;
    // A new object can be under none of the names yet.
    const bool listedBefore = weights != nullptr;
    for (const auto& [name, listed] : names) {
        if (!listed) {
            if (!listedBefore)
                continue;
            if (const auto entry = weights->find(name); entry != weights->end()) {
                _trees.find(name)->second.removeValue(entry->second, object);
                weights->erase(entry);
            }
            continue;
        }
        if (!weights)
            weights = &_weights[&object];
        const auto [entry, isNew] = weights->try_emplace(std::string(name), weight);
        if (!isNew && entry->second == weight)
            continue;
        ObjectTree& tree = _trees[entry->first];
        if (!isNew)
            tree.removeValue(std::exchange(entry->second, weight), object);
        tree.put(weight, object);
    }
}

bool ObjectIndex::has(std::string_view name, const WorldObject& object) const {
    const auto weights = _weights.find(&object);
    return weights != _weights.end() && weights->second.contains(name);
}

std::vector<std::string> ObjectIndex::namesOf(const WorldObject& object) const {
    std::vector<std::string> names;
    if (const auto weights = _weights.find(&object); weights != _weights.end())
        for (const auto& [name, weight] : weights->second)
            names.push_back(name);
    return names;
}

const ObjectTree& ObjectIndex::treeOf(std::string_view name) const {
    const auto tree = _trees.find(name);
    return tree == _trees.end() ? _nothing : tree->second;
}

} // namespace zanderly::world
