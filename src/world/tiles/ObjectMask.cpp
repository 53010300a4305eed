/*
 * Turns a table of cell flags into tile addresses. The table is resolved once, when the mask is
 * made; the position can change later, and forEachCell works out each address afresh from the
 * anchor and that position.
 */
#include "world/tiles/ObjectMask.h"

#include "link/Content.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::world {
namespace {

/// The table of an object that names none: one cell, its anchor. Shared by all of them.
const Value& singleCell() {
    static const Value cell = Value::list({Value::list({ObjectMask::OCCUPANCY_BITMASK | ObjectMask::ANCHOR_BITMASK})});
    return cell;
}

Value resolve(const Value& mask) {
    // Text is looked up as an id; any other value is taken as the table itself. A falsy mask gives
    // the single cell silently, while any other value that yields no list is reported first.
    Value table = mask.truthy() && mask.isText() ? G::cnt->getData(T::MASK, mask)["value"] : mask;
    if (table.isList())
        return table;
    if (mask.truthy())
        G::handleContentError(shell::InfoType::MISSING_TUPLE, Value::record({{"table", T::MASK}, {"id", mask}}));
    return singleCell();
}

} // namespace

ObjectMask::ObjectMask(const Value& mask) : _mask(resolve(mask)) {
    // With no anchor and no position yet, a cell's tile is its place in the table.
    std::optional<TileCoords> anchor;
    // If several cells carry the anchor flag, the first one in column order counts.
    forEachCell([&anchor](TileCoords cell, std::uint32_t flags) {
        if (!anchor && (flags & ANCHOR_BITMASK))
            anchor = cell;
    });
    _anchorPosition = anchor;
}

template <class Visit>
void ObjectMask::forEachCell(Visit visit) const {
    // With the anchor at column 1, row 0 of the table and laid on tile (10, 20), the table's first
    // cell falls on (9, 20) and the cell at column 2, row 1 on (11, 21).
    const TileCoords start = _startTileCoords.value_or(TileCoords{});
    const TileCoords anchor = _anchorPosition.value_or(TileCoords{});
    int column = -anchor.column;
    for (const Value cells : _mask.items()) {
        int row = -anchor.row;
        for (const Value cell : cells.items())
            visit(start.shifted(column, row++), cell.toUint32());
        ++column;
    }
}

std::vector<TileCoords> ObjectMask::tileCoords() const {
    std::vector<TileCoords> footprint;
    forEachCell([&footprint](TileCoords coords, std::uint32_t flags) {
        if (flags & OCCUPANCY_BITMASK)
            footprint.push_back(coords);
    });
    return footprint;
}

std::vector<Ref<Tile>> ObjectMask::tiles() const {
    std::vector<Ref<Tile>> inside;
    forEachCell([&inside](TileCoords coords, std::uint32_t flags) {
        if (flags & OCCUPANCY_BITMASK)
            if (Ref<Tile> tile = G::getTileByCoords(coords))
                inside.push_back(std::move(tile));
    });
    return inside;
}

Rect ObjectMask::getBounds(bool relative) const {
    const Rect anchorSquare = _startTileCoords.value_or(TileCoords{}).bounds();
    // Unoccupied cells count too, and starting from the anchor's square gives even an empty table
    // some bounds. A single cell measured relatively reaches from -26.25 to 26.25 on both axes.
    Rect bounds = anchorSquare;
    forEachCell([&bounds](TileCoords coords, std::uint32_t) { bounds = bounds.united(coords.bounds()); });
    return relative ? bounds.translated(-anchorSquare.center()) : bounds;
}

std::string ObjectMask::toString() const {
    std::vector<std::string> columns;
    for (const Value cells : _mask.items())
        columns.push_back(text::format("[{}]", text::replaceAll(cells.toText(), ",", ", ")));
    return text::format("[{}]", text::join(columns, ", "));
}

} // namespace zanderly::world
