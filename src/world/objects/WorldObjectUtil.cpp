/*
 * Free functions that order world objects by distance or waiting time, pick the nearest one and
 * describe a tile as position data. The timeout functions build on each other: the sort reads the
 * timeout, which in turn reads the schedule of the object's top macro.
 */
#include "world/objects/WorldObjectUtil.h"

#include "base/Numbers.h"
#include "script/behaviours/Macros.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/schedules/ScheduledTimeout.h"
#include "shell/G.h"
#include "shell/TimeManager.h"
#include "world/camera/Camera.h"
#include "world/objects/IPositioning.h"
#include "world/objects/WorldObject.h"
#include "world/tiles/Tile.h"
#include "world/tiles/TransformationUtil.h"

#include <algorithm>

namespace zanderly::world::WorldObjectUtil {

using TransformationUtil::worldToTile;

void sortObjectsByDistanceFromCamera(std::span<Ref<WorldObject>> objects) {
    std::ranges::stable_sort(objects, {}, [center = G::camera->getCenterPosition()](const Ref<WorldObject>& object) {
        return distance(center, object->getPosition());
    });
}

Ref<script::Schedule> getObjectSchedule(const WorldObject& object) {
    // The top macro is read only while the list is busy.
    return object.macros->busy() ? G::macros->getScheduleForMacro(*object.macros->top()) : nullptr;
}

std::uint32_t getObjectTimeout(const WorldObject& object) {
    const Ref<script::Schedule> schedule = getObjectSchedule(object);
    if (!schedule)
        return 0;
    if (const auto& timeout = schedule->getTimeout())
        return timeout->getStopUnixTime();
    // Without a running timeout the full interval is counted from now: at time 1000 with an
    // interval of 30 the answer is 1030.
    return toUint32(G::timeMgr->getCurrentTime()) + schedule->getDataStack().peek("interval").toUint32();
}

void sortObjectsByTimeout(std::span<Ref<WorldObject>> objects) {
    // Objects without a schedule yield 0 and so come first; equal times keep their given order.
    std::ranges::stable_sort(objects, {}, [](const Ref<WorldObject>& object) { return getObjectTimeout(*object); });
}

Ref<WorldObject> getNearestObject(const IPositioning& from, std::span<const Ref<WorldObject>> objects) {
    const auto nearest = std::ranges::min_element(
        objects, {}, [origin = worldToTile(from.getPosition())](const Ref<WorldObject>& object) {
            // An object without a positioning counts as infinitely far, so one that has a place
            // wins over it. If none has a place, the first object is still returned.
            return object->positioning ? distance(origin, worldToTile(object->positioning->getPosition())) : kInfinity;
        });
    return nearest == objects.end() ? nullptr : *nearest;
}

Value getWorldObjectPositionData(const Tile& tile, const Value& positioning) {
    if (positioning["_type_"] == IPositioning::kOnTiles)
        return Value::record({{"row", tile.coords.row}, {"col", tile.coords.column}});
    return Value::record({{"x", toInt32(tile.center.x)}, {"y", toInt32(tile.center.y)}});
}

} // namespace zanderly::world::WorldObjectUtil
