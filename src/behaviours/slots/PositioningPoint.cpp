/*
 * Keeps an object at a point in tile space, registers it with the tile map under the tile that
 * this point falls in, and lets scripts move it or ask where it stands. The map calls, the world
 * position and the saved data are all worked out from the one stored point when they are needed.
 * The script functions at the end pop their arguments, call the behaviour if there is one, and
 * answer Ok in either case.
 */
#include "behaviours/slots/PositioningPoint.h"

#include "behaviours/slots/PositioningDescriptor.h"
#include "shell/G.h"
#include "world/tiles/TileMap.h"
#include "world/tiles/TransformationUtil.h"

namespace zanderly::behaviours {

void PositioningPoint::init() {
    IPositioning::init();
    // A coordinate that the record lacks becomes 0. The values may be fractional here, while
    // setPlace stores whole numbers only.
    _point = {record()["x"].orElse(0).toNumber(), record()["y"].orElse(0).toNumber()};
}

void PositioningPoint::enterMap() {
    world::TileMap::current()->addPointObject(*_owner, {getTileCoords(), getListeners()});
}

void PositioningPoint::leaveMap() {
    // The tile is computed anew from the present point, so the object has to leave the map before
    // the point changes. Otherwise the removal would name another tile than enterMap did.
    world::TileMap::current()->removePointObject(*_owner, {getTileCoords(), getListeners()});
}

void PositioningPoint::move(std::int32_t dx, std::int32_t dy) {
    // The sum is cut to whole numbers, so a fraction read by init does not survive the first move.
    moveTo(toInt32(_point.x + dx), toInt32(_point.y + dy));
}

Point PositioningPoint::getPosition() const {
    return world::TransformationUtil::tileToWorld(_point);
}

world::TileCoords PositioningPoint::getTileCoords() const {
    return world::TransformationUtil::tilePointToCoords(_point);
}

Value PositioningPoint::getData() const {
    // The clone keeps the other fields of the record and leaves the behaviour's own record
    // untouched by the two writes below.
    Value data = record().isRecord() ? record().clone() : Value::record();
    data.set("x", _point.x);
    data.set("y", _point.y);
    return data;
}

namespace {

using script::Action;
using script::ExecutionContext;
using script::Result;

Result move(Action& action, ExecutionContext& context) {
    // The argument is popped before the behaviour is looked up, so it leaves the stack even when
    // nothing can be moved.
    const auto distance = context.getDataStack().popPoint("distance");
    if (const auto positioning = action.behaviour<PositioningPoint>(); positioning && distance)
        positioning->move(toInt32(distance->x), toInt32(distance->y));
    return Result::Ok;
}

Result moveTo(Action& action, ExecutionContext& context) {
    const auto point = context.getDataStack().popPoint("point");
    if (const auto positioning = action.behaviour<PositioningPoint>(); positioning && point)
        positioning->moveTo(toInt32(point->x), toInt32(point->y));
    return Result::Ok;
}

Result anchorPoint(Action& action, ExecutionContext& context) {
    const auto positioning = action.behaviour<PositioningPoint>();
    // Pushes the point in tile space, not the world position. Null is pushed without a behaviour,
    // so the script finds one result either way.
    context.getDataStack().push("point", positioning ? pointValue(positioning->getPoint()) : nullptr);
    return Result::Ok;
}

Result anchorTile(Action& action, ExecutionContext& context) {
    Value tile = nullptr;
    // The tile is given as a list of column and row, whereas the tile kind of positioning pushes
    // the tile itself.
    if (const auto positioning = action.behaviour<PositioningPoint>())
        tile = Value::list({positioning->getTileCoords().column, positioning->getTileCoords().row});
    context.getDataStack().push("tile", tile);
    return Result::Ok;
}

struct PositioningPointDescriptor final : PositioningDescriptor<PositioningPoint> {
    PositioningPointDescriptor() {
        addAction("move", move);
        addAction("move_to", moveTo);
        addObtain("anchor_point", anchorPoint);
        addObtain("anchor_tile", anchorTile);
    }
};

const script::KindRegistration<PositioningPointDescriptor> kRegistration;

} // namespace
} // namespace zanderly::behaviours
