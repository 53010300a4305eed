/*
 * Turns loose script values into points, tiles and targets. Points and tiles share toPair, which
 * accepts a list or a record; tiles and targets fall back to a cast of the value itself.
 */
#include "script/language/Converter.h"

#include "script/UId.h"
#include "script/language/ScriptHost.h"
#include "script/targets/ITarget.h"
#include "world/tiles/Tile.h"

namespace zanderly::script::Converter {

namespace {

/// The two items of a list of two, or the two named fields of a record.
std::optional<std::pair<Value, Value>> toPair(const Value& value, std::string_view first, std::string_view second) {
    // The length must be exactly two, so [1, 2, 3] gives nothing. A record may have further
    // fields, which are ignored.
    if (value.isList() && value.size() == 2)
        return std::pair(value[0], value[1]);
    if (value.isRecord() && value.has(first) && value.has(second))
        return std::pair(value[first], value[second]);
    return std::nullopt;
}

} // namespace

std::optional<Point> toPoint(const Value& value) {
    const auto pair = toPair(value, "x", "y");
    if (!pair)
        return std::nullopt;
    return Point{pair->first.toNumber(), pair->second.toNumber()};
}

// Gives the record form that toPoint reads back.
Value fromPoint(Point point) {
    return Value::record({{"x", point.x}, {"y", point.y}});
}

Ref<world::Tile> toTile(const Value& value) {
    // The column comes first: [3, 5] is column 3, row 5. The lookup needs an installed ScriptHost.
    if (const auto pair = toPair(value, "column", "row"))
        return ScriptHost::installed().tile(pair->first.toInt32(), pair->second.toInt32());
    return value.as<world::Tile>();
}

Ref<ITarget> toTarget(const Value& value) {
    // Both fields are required before the record is read as an identifier; any other value goes to
    // the cast.
    if (value.isRecord() && value.has("id") && value.has("origin"))
        return UId(value).asTarget();
    return value.as<ITarget>();
}

} // namespace zanderly::script::Converter
