#pragma once

#include "base/Geometry.h"
#include "vexlin/scene/Node.h"

namespace zanderly::vexlin {
class Material;
}
namespace zanderly::world {
class WorldObject;
}

namespace zanderly::views {

/// The marker of one tile in a range. It is on the map from `setPosition` until `reset`.
class RangeNotAffectedVisual {
public:
    explicit RangeNotAffectedVisual(vexlin::Material& material);

    void setPosition(Point position);
    /// Under an object that is affected, the marker is fainter.
    void setAffected(bool affected) { _isAffected = affected; }
    void setAlpha(double alpha);
    void reset() { _node->detachFromParent(); }

private:
    Ref<vexlin::Node> _node = make<vexlin::Node>();
    bool _isAffected = false;
};

/// The outline around the footprint of an affected object: its far edges behind the object, its near ones before it.
class RangeObjectVisual {
public:
    RangeObjectVisual(const world::WorldObject& object, vexlin::Material& material);

    void setPosition(Point position);
    void reset();

private:
    Ref<vexlin::Node> _topNode = make<vexlin::Node>();
    Ref<vexlin::Node> _bottomNode = make<vexlin::Node>();
};

} // namespace zanderly::views
