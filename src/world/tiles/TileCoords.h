#pragma once

#include "base/Geometry.h"

#include <cstdint>
#include <string>

namespace zanderly {
class Value;
}

namespace zanderly::world {

inline constexpr int kMapColumns = 72;
inline constexpr int kMapRows = 72;
/// The edge of a tile in tile space.
inline constexpr double kTileSize = 52.5;

/// The address of a tile, inside the map or not. Always name the fields: `{.column = 3, .row = 5}`.
struct TileCoords {
    /// Stands first so that `{3, 5}`, which invites swapping the two, does not compile.
    struct NameTheFields {
        constexpr NameTheFields() = default;
        bool operator==(const NameTheFields&) const = default;
    };

    [[no_unique_address]] NameTheFields nameTheFields{};
    std::int32_t column = 0;
    std::int32_t row = 0;

    /// The bounds are included.
    constexpr bool inRange(int minCol, int maxCol, int minRow, int maxRow) const {
        return row >= minRow && row <= maxRow && column >= minCol && column <= maxCol;
    }
    constexpr bool inMap() const { return inRange(0, kMapColumns - 1, 0, kMapRows - 1); }
    void clampCoordsToMap();

    /// Saturates, so that a position from bad data stays outside the map.
    TileCoords shifted(std::int32_t columns, std::int32_t rows) const;

    /// The tile's square in tile space.
    constexpr Rect bounds() const { return {kTileSize * column, kTileSize * row, kTileSize, kTileSize}; }

    /// The record {row, column}.
    Value getObject() const;
    std::string toString() const;

    bool operator==(const TileCoords&) const = default;
};

std::ostream& operator<<(std::ostream& out, TileCoords coords);

} // namespace zanderly::world
