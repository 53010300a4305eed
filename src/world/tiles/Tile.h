#pragma once

#include "base/Object.h"
#include "world/paths/Grid.h"

#include <vector>

namespace zanderly::world {

class MapListener;
class WorldObject;

/// What objects have laid on a tile, such as a path. Whatever lays something makes it; the tile keeps it and cleans it
/// when the map is taken down.
class Paving : public virtual Object {
public:
    virtual void clean() = 0;
};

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
    /// None until something is laid here.
    const Ref<Paving>& paving() const { return _paving; }
    void setPaving(Paving& paving) { _paving = paving; }

    void setUnfogged() { _fogged = false; }
    /// Cleans the paving, drops the listeners and brings the fog back. What stands here stays.
    void reset();
    /// Shows what the views show where the player has tapped the ground, at the tile's centre.
    void playTapAnimation() const;

    /// What `playTapAnimation` starts at a point of the world. A constant of this type in the effect's source file
    /// registers it for the whole run; without it a tap shows nothing.
    struct TapAnimation {
        using Start = void (*)(Point worldPosition);
        explicit TapAnimation(Start start) { _tapAnimation = start; }
    };

    /// Whether the node is at most one step from this tile's top left corner.
    bool optionalCornerReqMet(PathfinderNode node) const;
    /// The four corners on which a walk to a tile may end.
    static std::vector<PathfinderNode> getEndNodes(PathfinderNode topLeft);

private:
    friend class TileMap;

    static inline TapAnimation::Start _tapAnimation = nullptr;

    Weak<WorldObject> _collider;
    std::vector<Weak<WorldObject>> _pointObjects;
    std::vector<Weak<MapListener>> _listeners;
    Ref<Paving> _paving;
    bool _fogged = true;
};

} // namespace zanderly::world
