#pragma once

#include "base/Value.h"

#include <span>

namespace zanderly::script {
class Schedule;
}

namespace zanderly::world {

class IPositioning;

class Tile;
class WorldObject;

namespace WorldObjectUtil {

/// Nearest to the middle of the screen first.
void sortObjectsByDistanceFromCamera(std::span<Ref<WorldObject>> objects);
/// The schedule of the macro at the top of the object's list, or none.
Ref<script::Schedule> getObjectSchedule(const WorldObject& object);
/// When that schedule is expected to go on, in seconds since the epoch; 0 without one.
std::uint32_t getObjectTimeout(const WorldObject& object);
/// Soonest free first.
void sortObjectsByTimeout(std::span<Ref<WorldObject>> objects);

/// Measured in tile space; the earlier wins a tie. Empty for no objects.
Ref<WorldObject> getNearestObject(const IPositioning& from, std::span<const Ref<WorldObject>> objects);

/// The fields that put a positioning record of that kind on the tile: {row, col} or {x, y}.
Value getWorldObjectPositionData(const Tile& tile, const Value& positioning);

} // namespace WorldObjectUtil
} // namespace zanderly::world
