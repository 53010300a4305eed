#pragma once

#include "base/Object.h"

#include <unordered_map>

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::views {

/// The objects in a range for which a modifier would rise, and by how much.
using AffectedObjects = std::unordered_map<Ref<world::WorldObject>, double>;

/// The gauges that go with a range. Nothing is shown before the first update.
class IModifierVisual : public virtual Object {
public:
    /// Whether an object in the range is worth simulating.
    virtual bool affects(world::WorldObject& object) const = 0;
    virtual void updateObjects(const AffectedObjects& affected) = 0;
    virtual void clean() = 0;
};

} // namespace zanderly::views
