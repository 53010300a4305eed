#pragma once

#include "world/tiles/ObjectMask.h"

namespace zanderly::script {
class Schedule;
}
namespace zanderly::vexlin {
class Clip;
class Node;
} // namespace zanderly::vexlin
namespace zanderly::world {
class WorldObject;
}

namespace zanderly::interaction {

class CollisionTiles;

/// How a thing that is being placed stands on the map. The schedules are those that tell the server of the place.
class IPlaceablePositioning : public virtual Object {
public:
    /// Goes as near to a point of world space as it can, and answers where that is.
    virtual Point setPosition(Point wanted) = 0;
    /// An editor's objects must also keep within one expansion.
    virtual bool isColliding(bool forEditor = false) const = 0;
    /// Writes the place into a positioning record.
    virtual void updateData(const Value& record, script::Schedule& schedule) const = 0;
    /// Moves an object to the place.
    virtual void updatePositioning(world::WorldObject& object, script::Schedule& schedule) const = 0;
    /// Removes what it draws.
    virtual void clear() {}
};

/// Snaps to tiles, and shows whether they are free.
class PlaceablePositioningTile final : public IPlaceablePositioning {
public:
    /// The ignored object, if any, is the one that is being moved.
    PlaceablePositioningTile(const Value& mask, const vexlin::Node& node, Ref<vexlin::Clip> mainClip,
                             Ref<world::WorldObject> ignored);

    Point setPosition(Point wanted) override;
    bool isColliding(bool forEditor = false) const override;
    void updateData(const Value& record, script::Schedule& schedule) const override;
    void updatePositioning(world::WorldObject& object, script::Schedule& schedule) const override;
    void clear() override;

private:
    bool isOnExpBorder() const;
    void report(script::Schedule& schedule) const;

    world::ObjectMask _mask;
    world::TileCoords _anchor;
    Ref<world::WorldObject> _ignored;
    Ref<CollisionTiles> _collisionTiles;
};

/// Stands at any point that is not under fog.
class PlaceablePositioningPoint final : public IPlaceablePositioning {
public:
    Point setPosition(Point wanted) override { return _point = wanted; }
    bool isColliding(bool forEditor = false) const override;
    void updateData(const Value& record, script::Schedule& schedule) const override;
    void updatePositioning(world::WorldObject& object, script::Schedule& schedule) const override;

private:
    Point inTileSpace() const;
    void report(script::Schedule& schedule) const;

    Point _point;
};

/// Whether a laid mask reaches off the map, under fog, or onto an object other than the ignored one.
bool collides(const world::ObjectMask& mask, const Ref<world::WorldObject>& ignored);

} // namespace zanderly::interaction
