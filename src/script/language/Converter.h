#pragma once

#include "base/Geometry.h"
#include "base/Value.h"

#include <optional>

namespace zanderly::world {
class Tile;
}

namespace zanderly::script {
class ITarget;
}

/// Reads the loosely typed values of scripts. A value of any other shape gives nothing.
namespace zanderly::script::Converter {

/// From [x, y] or {x, y}.
std::optional<Point> toPoint(const Value& value);
/// The form in which a point goes onto a stack: {x, y}.
Value fromPoint(Point point);
/// From a tile, [column, row] or {column, row}.
Ref<world::Tile> toTile(const Value& value);
/// From a target, or the record of an identifier, which must have the fields "id" and "origin".
Ref<ITarget> toTarget(const Value& value);

} // namespace zanderly::script::Converter
