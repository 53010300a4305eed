/*
 * Computes on footprints as tables of cells, indexed by column and then row, whose bits mark
 * occupied cells and the anchor. Results are built in Cells, which cellAt grows on demand, and
 * toTable turns them into a Value at the end.
 */
#include "interaction/components/ObjectMaskUtil.h"

#include <algorithm>

namespace zanderly::interaction::ObjectMaskUtil {
namespace {

using world::ObjectMask;
using world::TileCoords;
using Cells = std::vector<std::vector<std::uint32_t>>;

constexpr std::uint32_t kOccupied = ObjectMask::OCCUPANCY_BITMASK;
constexpr std::uint32_t kAnchor = ObjectMask::ANCHOR_BITMASK;

// Signed, because inflateMask compares it with column - d, which may be negative.
int lengthOf(const Value& list) {
    return static_cast<int>(list.size());
}

TileCoords anchorCellOf(const ObjectMask& mask) {
    return mask.getAnchorPosition().value_or(TileCoords{});
}

/// By their column and row in the table.
std::vector<TileCoords> occupiedCellsOf(const ObjectMask& mask) {
    std::vector<TileCoords> cells;
    const Value& table = mask.getMask();
    for (int column = 0; column < lengthOf(table); ++column) {
        for (int row = 0; row < lengthOf(table[column]); ++row) {
            if (table[column][row].toUint32() & kOccupied)
                cells.push_back({.column = column, .row = row});
        }
    }
    return cells;
}

/// The table grows to hold it.
std::uint32_t& cellAt(Cells& cells, TileCoords at) {
    // Never shrinks, and fills new cells with 0. Coordinates must not be negative, and the
    // returned reference may dangle once another call grows the table.
    cells.resize(std::max<std::size_t>(cells.size(), at.column + 1));
    std::vector<std::uint32_t>& column = cells[at.column];
    column.resize(std::max<std::size_t>(column.size(), at.row + 1));
    return column[at.row];
}

Value toTable(const Cells& cells) {
    Value table = Value::list();
    for (const std::vector<std::uint32_t>& column : cells)
        table.push(Value::listOf(column));
    return table;
}

} // namespace

bool containsTileCoords(const ObjectMask& mask, TileCoords tile) {
    return mask.getAnchorTileCoord() && std::ranges::count(mask.tileCoords(), tile) > 0;
}

bool containsCoords(const ObjectMask& mask, int column, int row) {
    return containsTileCoords(mask, {.column = column, .row = row});
}

Value inflateMask(const ObjectMask& mask, unsigned margin, bool excludeMask) {
    const Value& source = mask.getMask();
    const int d = static_cast<int>(margin);
    Cells cells;
    // Added columns take the height of the nearest source column. A single cell with margin 1
    // becomes 3 by 3.
    for (int column = 0; column < lengthOf(source) + 2 * d; ++column)
        cells.emplace_back(source[std::max(0, std::min(column - d, lengthOf(source) - 1))].size() + 2 * margin, 0);

    const std::vector<TileCoords> occupied = occupiedCellsOf(mask);
    for (const TileCoords cell : occupied) {
        // Offsets run from 0 to 2d, not from -d to d, since the whole source moves by (d, d): cell
        // (0, 0) with margin 1 covers 0 to 2 both ways, around (1, 1).
        for (int across = 0; across <= 2 * d; ++across) {
            for (int down = 0; down <= 2 * d; ++down)
                cellAt(cells, cell.shifted(across, down)) = kOccupied;
        }
    }
    // Clearing waits until all cells have spread, or a neighbour's spread would fill a cleared
    // cell again.
    if (excludeMask) {
        for (const TileCoords cell : occupied)
            cellAt(cells, cell.shifted(d, d)) = 0;
    }
    const TileCoords anchor = anchorCellOf(mask);
    // Written last, since the steps above overwrite whole cells and would lose the anchor bit.
    cellAt(cells, anchor.shifted(d, d)) = excludeMask ? kAnchor : source[anchor.column][anchor.row].toUint32();
    return toTable(cells);
}

ObjectMask inflateObjectMask(const ObjectMask& mask, unsigned margin, bool excludeMask) {
    return ObjectMask(inflateMask(mask, margin, excludeMask));
}

ObjectMask mergeMasks(const ObjectMask& a, const ObjectMask& b) {
    // The larger anchor on each axis leaves room for both tables. Anchors (0, 2) and (1, 0) give
    // (1, 2), so the first table starts at (1, 0) and the second at (0, 2).
    const TileCoords anchor{.column = std::max(anchorCellOf(a).column, anchorCellOf(b).column),
                            .row = std::max(anchorCellOf(a).row, anchorCellOf(b).row)};
    Cells cells;
    for (const ObjectMask* mask : {&a, &b}) {
        const Value& table = mask->getMask();
        const TileCoords first = anchor.shifted(-anchorCellOf(*mask).column, -anchorCellOf(*mask).row);
        for (int column = 0; column < lengthOf(table); ++column) {
            // Overlapping cells are combined, and the old anchor bits are dropped, so that the
            // result has just the one set below.
            for (int row = 0; row < lengthOf(table[column]); ++row)
                cellAt(cells, first.shifted(column, row)) |= table[column][row].toUint32() & kOccupied;
        }
    }
    cellAt(cells, anchor) |= kAnchor;
    return ObjectMask(toTable(cells));
}

} // namespace zanderly::interaction::ObjectMaskUtil
