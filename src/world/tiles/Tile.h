#pragma once

#include "base/Object.h"
#include "world/paths/Grid.h"

#include <vector>

namespace zanderly::interaction {
class Pavement;
}

namespace zanderly::world {

class MapListener;
class WorldObject;

/// One square of the map, and what stands on it. Only the tile map puts objects and listeners on it.
class Tile : public virtual Object {
public:
    /// Indices of `corners`.
    enum Corner { TOP_LEFT, BOTTOM_RIGHT, BOTTOM_LEFT, TOP_RIGHT, CENTER };

    explicit Tile(TileCoords address);

    const TileCoords coords;
    /// In tile space.
    const Point center;
    /// In world space.
    const Point transformedCenter;

    /// In tile space.
    std::array<Point, 5> corners() const;

    /// The object whose mask covers the tile.
    Ref<WorldObject> collider() const { return _collider.lock(); }
    bool isFogged() const { return _fogged; }
    /// Open and without a collider; point objects do not count.
    bool isEmpty() const { return !_fogged && !_collider; }
    bool hasPointObject() const { return !_pointObjects.empty(); }
    bool hasPointObjectAtCenter() const;
    /// Made on first use.
    interaction::Pavement& pavement();

    void setUnfogged() { _fogged = false; }
    /// Cleans the pavement, drops the listeners and brings the fog back. What stands here stays.
    void reset();
    void playTapAnimation() const;

    /// Whether the node is at most one step from this tile's top left corner.
    bool optionalCornerReqMet(PathfinderNode node) const;
    /// The four corners on which a walk to a tile may end.
    static std::vector<PathfinderNode> getEndNodes(PathfinderNode topLeft);

private:
    friend class TileMap;

    Weak<WorldObject> _collider;
    std::vector<Weak<WorldObject>> _pointObjects;
    std::vector<Weak<MapListener>> _listeners;
    Ref<interaction::Pavement> _pavement;
    bool _fogged = true;
};

} // namespace zanderly::world
