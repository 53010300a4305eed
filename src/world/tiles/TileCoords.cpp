/*
 * Arithmetic and text for tile addresses, which may lie outside the map until they are clamped.
 */
#include "world/tiles/TileCoords.h"

#include "base/Text.h"

#include <algorithm>
#include <limits>
#include <ostream>

namespace zanderly::world {
namespace {

std::int32_t saturatedSum(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Adding in 64 bits cannot overflow here. In 32 bits, twice the least value could wrap round
    // to 0, which is an address inside the map.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

} // namespace

void TileCoords::clampCoordsToMap() {
    // 72 becomes 71 and -3 becomes 0.
    column = std::clamp(column, 0, kMapColumns - 1);
    row = std::clamp(row, 0, kMapRows - 1);
}

TileCoords TileCoords::shifted(std::int32_t columns, std::int32_t rows) const {
    return {.column = saturatedSum(column, columns), .row = saturatedSum(row, rows)};
}

Value TileCoords::getObject() const {
    return Value::record({{"row", row}, {"column", column}});
}

std::string TileCoords::toString() const {
    return text::format("column: {} row: {}", column, row);
}

std::ostream& operator<<(std::ostream& out, TileCoords coords) {
    return out << coords.toString();
}

} // namespace zanderly::world
