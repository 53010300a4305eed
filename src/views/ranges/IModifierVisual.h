#pragma once

#include "base/Value.h"

#include <unordered_map>

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::views {

/// The objects in a range for which a modifier would rise, and by how much.
using AffectedObjects = std::unordered_map<Ref<world::WorldObject>, double>;

/// What a record of properties holds of the modifier of that row; 0 if nothing.
inline double modifierValueIn(const Value& properties, const Value& modifier) {
    const Value value = properties[modifier["id"]];
    return value.isNumber() ? value.toNumber() : 0;
}

/// The gauges that go with a range. Nothing is shown before the first update.
class IModifierVisual : public virtual Object {
public:
    /// Whether an object in the range is worth simulating.
    virtual bool affects(world::WorldObject& object) const = 0;
    virtual void updateObjects(const AffectedObjects& affected) = 0;
    virtual void clean() = 0;
};

} // namespace zanderly::views
