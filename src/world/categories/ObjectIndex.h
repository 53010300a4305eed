#pragma once

#include "base/Text.h"
#include "world/trees/LLRBMultiTree.h"

#include <span>

namespace zanderly::world {

class WorldObject;

/// World objects from left to right on the map.
using ObjectTree = LLRBMultiTree<Ref<WorldObject>>;

/// Which objects are listed under which names, both ways round.
class ObjectIndex {
public:
    /// Whether an object belongs under a name.
    struct Filed {
        std::string_view name;
        bool listed = false;
    };

    /// Lists the object under the name, or moves it to its present place in that list.
    void enter(std::string_view name, WorldObject& object);
    void leave(std::string_view name, WorldObject& object);
    void leaveAll(WorldObject& object);
    /// Enters or takes the object out under each of the names, each given once, finding what it is listed under once.
    void file(WorldObject& object, std::span<const Filed> names);
    void clear() { *this = {}; }

    bool has(std::string_view name, const WorldObject& object) const;
    /// Whether the object has been listed since it last left all names; it may be under none of them now.
    bool knows(const WorldObject& object) const { return _weights.contains(&object); }
    /// Sorted.
    std::vector<std::string> namesOf(const WorldObject& object) const;
    const ObjectTree& treeOf(std::string_view name) const;

private:
    /// Under which key one tree holds the object. The name is that tree's own, which stays while the index does.
    struct Weight {
        std::string_view name;
        ObjectTree* tree = nullptr;
        std::int32_t weight = 0;
    };
    /// Sorted by name.
    using Weights = std::vector<Weight>;

    static Weights::iterator placeOf(Weights& weights, std::string_view name);
    static Weights::const_iterator placeOf(const Weights& weights, std::string_view name);
    /// Lists the object at the weight under the name, or moves it there.
    void enter(Weights& weights, std::string_view name, std::int32_t weight, WorldObject& object);

    text::Map<ObjectTree> _trees;
    std::unordered_map<const void*, Weights> _weights;
    ObjectTree _nothing;
};

} // namespace zanderly::world
