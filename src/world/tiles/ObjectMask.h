#pragma once

#include "base/Value.h"
#include "world/tiles/TileCoords.h"

#include <optional>
#include <vector>

namespace zanderly::world {

class Tile;

/// A footprint on the map: columns of cells, of which one, the anchor, is laid on a given tile.
class ObjectMask {
public:
    static constexpr std::uint32_t OCCUPANCY_BITMASK = 1;
    static constexpr std::uint32_t ANCHOR_BITMASK = 2;

    /// From a table of cells, the id of a row of "masks", or nothing for a single tile. An unknown id is a content
    /// error and gives a single tile; a table without an anchor is laid by its first cell.
    explicit ObjectMask(const Value& mask = {});

    /// The table of cells: the very list that was given.
    const Value& getMask() const { return _mask; }
    /// The anchor's column and row within the table.
    std::optional<TileCoords> getAnchorPosition() const { return _anchorPosition; }
    /// Where it was last laid.
    std::optional<TileCoords> getAnchorTileCoord() const { return _startTileCoords; }

    /// Lays the anchor on that tile. Until then it counts as lying on tile (0, 0).
    void setPosition(TileCoords anchor) { _startTileCoords = anchor; }

    /// The addresses of the footprint, column by column with rows ascending; they may lie outside the map.
    std::vector<TileCoords> tileCoords() const;
    /// The tiles of the footprint that lie inside the map, in the same order.
    std::vector<Ref<Tile>> tiles() const;

    /// Around all cells, in tile space; if `relative`, measured from the centre of the anchor's tile.
    Rect getBounds(bool relative = false) const;

    /// Only the sequence of cell values counts, not where the columns end.
    bool isEqual(const ObjectMask& other) const { return _mask.toText() == other._mask.toText(); }
    std::string toString() const;

private:
    /// Calls `visit(tile, flags)` for every cell of the table.
    template <class Visit>
    void forEachCell(Visit visit) const;

    Value _mask;
    std::optional<TileCoords> _anchorPosition;
    std::optional<TileCoords> _startTileCoords;
};

} // namespace zanderly::world
