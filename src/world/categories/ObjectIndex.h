#pragma once

#include "base/Text.h"
#include "world/trees/LLRBMultiTree.h"

#include <map>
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
    void enter(const std::string& name, WorldObject& object);
    void leave(const std::string& name, WorldObject& object);
    void leaveAll(WorldObject& object);
    /// Enters or takes the object out under each of the names, each given once, finding what it is listed under once.
    void file(WorldObject& object, std::span<const Filed> names);
    void clear() { *this = {}; }

    bool has(std::string_view name, const WorldObject& object) const;
    /// Sorted.
    std::vector<std::string> namesOf(const WorldObject& object) const;
    const ObjectTree& treeOf(std::string_view name) const;

private:
    /// Under which key each tree holds the object.
    using Weights = std::map<std::string, std::int32_t, std::less<>>;

    text::Map<ObjectTree> _trees;
    std::unordered_map<const void*, Weights> _weights;
    ObjectTree _nothing;
};

} // namespace zanderly::world
