/*
 * Keeps two views of the same listing: each name has a tree of objects ordered by a weight taken
 * from their position, and each object has a name-sorted vector recording the weight it was put in
 * with. Removal depends on that recorded weight, because an object that has moved since no longer
 * yields its old key. Trees and vectors must therefore change together.
 */
#include "world/categories/ObjectIndex.h"

#include "base/Numbers.h"
#include "world/objects/WorldObject.h"

#include <algorithm>

namespace zanderly::world {
namespace {

// The x coordinate dominates and y breaks ties: (3, 25) gives 30025 and (4, 0) gives 40000, so the
// second sorts later.
std::int32_t sortWeightOf(const WorldObject& object) {
    const Point position = object.getPosition();
    return toInt32(position.y + 10000 * position.x);
}

} // namespace

ObjectIndex::Weights::iterator ObjectIndex::placeOf(Weights& weights, std::string_view name) {
    return std::ranges::lower_bound(weights, name, {}, &Weight::name);
}

ObjectIndex::Weights::const_iterator ObjectIndex::placeOf(const Weights& weights, std::string_view name) {
    return std::ranges::lower_bound(weights, name, {}, &Weight::name);
}

void ObjectIndex::enter(Weights& weights, std::string_view name, std::int32_t weight, WorldObject& object) {
    const auto place = placeOf(weights, name);
    if (place != weights.end() && place->name == name) {
        if (place->weight == weight)
            return;
        // The exchange stores the new weight and hands back the old one, under which the tree
        // still holds the object.
        place->tree->removeValue(std::exchange(place->weight, weight), object);
        place->tree->put(weight, object);
        return;
    }
    auto tree = _trees.find(name);
    if (tree == _trees.end())
        tree = _trees.try_emplace(std::string(name)).first;
    // The entry's name views the tree map's own key, since the caller's text may not outlive the
    // call. Inserting at the lower bound keeps the vector sorted for the binary search.
    weights.insert(place, {tree->first, &tree->second, weight});
    tree->second.put(weight, object);
}

void ObjectIndex::enter(std::string_view name, WorldObject& object) {
    enter(_weights[&object], name, sortWeightOf(object), object);
}

void ObjectIndex::leave(std::string_view name, WorldObject& object) {
    const auto found = _weights.find(&object);
    if (found == _weights.end())
        return;
    Weights& weights = found->second;
    if (const auto place = placeOf(weights, name); place != weights.end() && place->name == name) {
        place->tree->removeValue(place->weight, object);
        // The object's vector stays even when this empties it, so knows() goes on answering true
        // until leaveAll().
        weights.erase(place);
    }
}

void ObjectIndex::leaveAll(WorldObject& object) {
    const auto found = _weights.find(&object);
    if (found == _weights.end())
        return;
    for (const Weight& each : found->second)
        each.tree->removeValue(each.weight, object);
    _weights.erase(found);
}

void ObjectIndex::file(WorldObject& object, std::span<const Filed> names) {
    const std::int32_t weight = sortWeightOf(object);
    const auto found = _weights.find(&object);
    Weights* weights = found == _weights.end() ? nullptr : &found->second;
    // A new object can be under none of the names yet.
    const bool listedBefore = weights != nullptr;
    for (const auto& [name, listed] : names) {
        if (!listed) {
            // Entries added during this call need no check here, because a name occurs only once
            // in the span.
            if (!listedBefore)
                continue;
            if (const auto place = placeOf(*weights, name); place != weights->end() && place->name == name) {
                place->tree->removeValue(place->weight, object);
                weights->erase(place);
            }
            continue;
        }
        // Created only at the first name that lists the object, so one that belongs nowhere does
        // not become known.
        if (!weights)
            weights = &_weights[&object];
        enter(*weights, name, weight, object);
    }
}

bool ObjectIndex::has(std::string_view name, const WorldObject& object) const {
    const auto found = _weights.find(&object);
    if (found == _weights.end())
        return false;
    const auto place = placeOf(found->second, name);
    return place != found->second.end() && place->name == name;
}

std::vector<std::string> ObjectIndex::namesOf(const WorldObject& object) const {
    std::vector<std::string> names;
    if (const auto found = _weights.find(&object); found != _weights.end()) {
        names.reserve(found->second.size());
        for (const Weight& each : found->second)
            names.emplace_back(each.name);
    }
    return names;
}

const ObjectTree& ObjectIndex::treeOf(std::string_view name) const {
    const auto tree = _trees.find(name);
    // An unknown name gets the shared empty tree, so the returned reference is valid either way
    // and no tree is added by asking.
    return tree == _trees.end() ? _nothing : tree->second;
}

} // namespace zanderly::world
