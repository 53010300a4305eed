/*
 * Keeps an object on whole tiles by an anchor tile and a mask, and tells the tile map which ground
 * it takes. Entering and leaving the map both describe that ground through footing(), which reads
 * the anchor, the mask and the record at the time of the call. Whatever changes one of these must
 * therefore take the object off the map first and put it back afterwards, as changeMask does. The
 * script functions at the end wrap these methods and answer Ok even when there is no behaviour to
 * act on.
 */
#include "behaviours/slots/PositioningTile.h"

#include "behaviours/slots/PositioningDescriptor.h"
#include "shell/G.h"
#include "world/objects/WorldObject.h"
#include "world/tiles/TileMap.h"
#include "world/tiles/TransformationUtil.h"

#include <algorithm>

namespace zanderly::behaviours {

void PositioningTile::init() {
    const Value positioning = record();
    _mask = world::ObjectMask(positioning["mask"]);
    IPositioning::init();
    // This writes the anchor directly and neither leaves nor enters the map.
    setPlace(positioning["col"].toInt32(), positioning["row"].toInt32());
}

// Built afresh on each call, so enterMap and leaveMap agree only as long as the anchor, the
// listeners, the mask and "walkable" stay the same between them.
world::Footing PositioningTile::footing() const {
    return {_anchor, getListeners(), _mask, record()["walkable"].truthy()};
}

void PositioningTile::enterMap() {
    world::TileMap::current()->addTileObject(*_owner, footing());
}

void PositioningTile::leaveMap() {
    world::TileMap::current()->removeTileObject(*_owner, footing());
}

void PositioningTile::move(std::int32_t columns, std::int32_t rows) {
    const world::TileCoords target = _anchor.shifted(columns, rows);
    moveTo(target.column, target.row);
}

/// One unit below the tile's centre, so that the object is drawn over whatever stands exactly there.
Point PositioningTile::getPosition() const {
    return world::TransformationUtil::tileCoordsToWorld(_anchor) + Point{0, 1};
}

// Gives two offsets from the anchor: the first column past the mask and the first row past it.
// With 3 columns, the longest of 2 cells, and the anchor at column 1, row 0, the result is {2, 0}
// and {0, 2}.
std::vector<world::PathfinderNode> PositioningTile::getEndNodesOffset() const {
    std::size_t height = 0;
    // The mask is a list of columns that may differ in length, so the longest one sets the height.
    for (const Value column : _mask.getMask().items())
        height = std::max(height, column.size());
    // A mask without an anchor position falls back to default coordinates.
    const world::TileCoords anchor = _mask.getAnchorPosition().value_or(world::TileCoords{});
    return {{static_cast<int>(_mask.getMask().size()) - anchor.column, 0}, {0, static_cast<int>(height) - anchor.row}};
}

Value PositioningTile::getData() const {
    Value data = record().isRecord() ? record().clone() : Value::record();
    data.set("col", _anchor.column);
    data.set("row", _anchor.row);
    return data;
}

void PositioningTile::changeMask(const Value& mask) {
    // This has to come while _mask is still the old one, since leaveMap passes the map a footing
    // made from it. With the new mask, tiles that only the old one covered would not be named in
    // the removal.
    removeFromMap();
    // enterMap dereferences the owner, so without one the method stops here and the old mask
    // stays.
    if (!_owner)
        return;
    // The record and _mask are changed together, because getData clones the record and would
    // otherwise hand out the old mask.
    record().set("mask", mask);
    _mask = world::ObjectMask(mask);
    enterMap();
}

namespace {

using script::Action;
using script::ExecutionContext;
using script::Result;

Result move(Action& action, ExecutionContext& context) {
    // The offset is counted in tiles: x is added to the column and y to the row.
    const auto offset = context.getDataStack().popPoint("offset");
    if (const auto positioning = action.behaviour<PositioningTile>(); positioning && offset)
        positioning->move(toInt32(offset->x), toInt32(offset->y));
    return Result::Ok;
}

Result moveTo(Action& action, ExecutionContext& context) {
    const Ref<world::Tile> tile = context.getDataStack().popTile("tile");
    if (const auto positioning = action.behaviour<PositioningTile>(); positioning && tile)
        positioning->moveTo(tile->coords.column, tile->coords.row);
    return Result::Ok;
}

Result changeMask(Action& action, ExecutionContext& context) {
    const Value mask = context.getDataStack().pop("mask");
    if (const auto positioning = action.behaviour<PositioningTile>())
        positioning->changeMask(mask);
    return Result::Ok;
}

Result anchorPoint(Action& action, ExecutionContext& context) {
    const auto positioning = action.behaviour<PositioningTile>();
    // This is the world position, including the one unit that getPosition adds, unlike the
    // tile-space point that the other kind pushes under the same name.
    context.getDataStack().push("point", positioning ? pointValue(positioning->getPosition()) : nullptr);
    return Result::Ok;
}

Result anchorTile(Action& action, ExecutionContext& context) {
    const auto positioning = action.behaviour<PositioningTile>();
    context.getDataStack().push("tile", positioning ? G::getTileByCoords(positioning->getTileCoords()) : nullptr);
    return Result::Ok;
}

struct PositioningTileDescriptor final : PositioningDescriptor<PositioningTile> {
    PositioningTileDescriptor() {
        addAction("move", move);
        addAction("move_to", moveTo);
        addAction("change_mask", changeMask);
        addObtain("anchor_point", anchorPoint);
        addObtain("anchor_tile", anchorTile);
    }
};

const script::KindRegistration<PositioningTileDescriptor> kRegistration;

} // namespace
} // namespace zanderly::behaviours
