/*
 * Turns the point where a thing is wanted into a place on the map, tests that place, and writes it
 * to a record, an object or a schedule. The tile kind snaps to a tile and colours its footprint;
 * the point kind keeps the point as given. Both store the place in setPosition, and the tests and
 * writers read what was stored, so setPosition has to come first.
 */
#include "interaction/placement/PlaceablePositioning.h"

#include "interaction/placement/CollisionTiles.h"
#include "script/schedules/Schedule.h"
#include "shell/G.h"
#include "world/objects/WorldObject.h"
#include "world/tiles/Tile.h"
#include "world/tiles/TransformationUtil.h"
#include "world/village/EditorManager.h"

#include <algorithm>

namespace zanderly::interaction {

using namespace world::TransformationUtil;
using world::TileCoords;

namespace {

/// The edge of an expansion, in tiles.
constexpr int kBlockSize = 12;

// Integer division numbers the blocks: column 11 falls in block 0, columns 12 to 23 in block 1.
TileCoords blockOf(TileCoords tile) {
    return {.column = tile.column / kBlockSize, .row = tile.row / kBlockSize};
}

} // namespace

// A missing tile counts as a collision, and that test must stay first, since the others read the
// tile. The ignored object does not block its own old footprint, so a moved object may overlap the
// place it came from.
bool collides(const world::ObjectMask& mask, const Ref<world::WorldObject>& ignored) {
    return std::ranges::any_of(mask.tileCoords(), [&ignored](TileCoords coords) {
        const Ref<world::Tile> tile = G::getTileByCoords(coords);
        return !tile || tile->isFogged() || (tile->collider() && tile->collider() != ignored);
    });
}

PlaceablePositioningTile::PlaceablePositioningTile(const Value& mask, const vexlin::Node& node,
                                                   Ref<vexlin::Clip> mainClip, Ref<world::WorldObject> ignored)
    : _mask(mask), _ignored(std::move(ignored)), _collisionTiles(make<CollisionTiles>()) {
    _collisionTiles->setup(_mask);
    _collisionTiles->attachAtNode(node, std::move(mainClip));
}

Point PlaceablePositioningTile::setPosition(Point wanted) {
    // The mask has to be laid at the new anchor before the collision test below, which reads its
    // tiles.
    _anchor = getTileCoordsUnderPoint(wanted);
    _mask.setPosition(_anchor);
    const Point snapped = tileCoordsToWorld(_anchor);
    _collisionTiles->updatePosition(snapped);
    _collisionTiles->setCollision(isColliding(G::editorMgr->isEditor()));
    // The caller gets the snapped point, so the ghost can stand exactly on its collision tiles.
    return snapped;
}

bool PlaceablePositioningTile::isColliding(bool forEditor) const {
    return collides(_mask, _ignored) || (forEditor && isOnExpBorder());
}

// Compares each tile with the first: a footprint over columns 11 and 12 spans blocks 0 and 1 and
// so lies on a border. An empty mask gives false without front() being reached.
bool PlaceablePositioningTile::isOnExpBorder() const {
    const std::vector<TileCoords> tiles = _mask.tileCoords();
    return std::ranges::any_of(tiles, [&tiles](TileCoords tile) { return blockOf(tile) != blockOf(tiles.front()); });
}

void PlaceablePositioningTile::updateData(const Value& record, script::Schedule& schedule) const {
    record.set("col", _anchor.column);
    record.set("row", _anchor.row);
    report(schedule);
}

void PlaceablePositioningTile::updatePositioning(world::WorldObject& object, script::Schedule& schedule) const {
    object.moveOnMap(_anchor.column, _anchor.row);
    report(schedule);
}

void PlaceablePositioningTile::report(script::Schedule& schedule) const {
    schedule.setArg("col", _anchor.column).setArg("row", _anchor.row);
}

void PlaceablePositioningTile::clear() {
    _collisionTiles->clear();
}

// Fog alone blocks a point; objects and expansion borders do not count, so the editor flag is
// ignored.
bool PlaceablePositioningPoint::isColliding(bool) const {
    return getTileUnderPoint(_point).isFogged();
}

Point PlaceablePositioningPoint::inTileSpace() const {
    return worldToTile(_point);
}

void PlaceablePositioningPoint::updateData(const Value& record, script::Schedule& schedule) const {
    // The record keeps the coordinates as they are, while the schedule and moveOnMap get them
    // through toInt32.
    record.set("x", inTileSpace().x);
    record.set("y", inTileSpace().y);
    report(schedule);
}

void PlaceablePositioningPoint::updatePositioning(world::WorldObject& object, script::Schedule& schedule) const {
    object.moveOnMap(toInt32(inTileSpace().x), toInt32(inTileSpace().y));
    report(schedule);
}

void PlaceablePositioningPoint::report(script::Schedule& schedule) const {
    schedule.setArg("x", toInt32(inTileSpace().x)).setArg("y", toInt32(inTileSpace().y));
}

} // namespace zanderly::interaction
