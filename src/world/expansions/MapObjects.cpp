/*
 * Sorts the objects of the game maps into the rows of the expansion table, by the square that each
 * object's tile lies in. `distributeMapObjects` indexes the expansions by corner, turns an
 * object's positioning into a tile and rounds that down to a corner to find the row. Objects with
 * another kind of positioning, or in no expansion's square, are left out.
 */
#include "world/expansions/MapObjects.h"

#include "base/Numbers.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/tiles/TileCoords.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace zanderly::world {

namespace {

using Cell = std::pair<std::int32_t, std::int32_t>;

// A point off the map counts as lying on the nearest edge tile, so the result stays within 0 and
// tileCount - 1.
std::int32_t tileAt(const Value& coordinate, int tileCount) {
    return toInt32(std::clamp(std::floor(coordinate.toNumber() / kTileSize), 0.0, tileCount - 1.0));
}

std::optional<Cell> tileOf(const Value& positioning) {
    if (positioning["_type_"] == "positioning_point")
        return Cell{tileAt(positioning["x"], kMapColumns), tileAt(positioning["y"], kMapRows)};
    if (positioning["_type_"] == "positioning_tile")
        return Cell{positioning["col"].toInt32(), positioning["row"].toInt32()};
    return std::nullopt;
}

} // namespace

void distributeMapObjects(const Value& maps, const Value& expansions) {
    std::map<Cell, Value> byCorner;
    std::int32_t width = 0;
    for (const Value expansion : expansions.items()) {
        byCorner[{expansion["column"].toInt32(), expansion["row"].toInt32()}] = expansion;
        // The last row's width serves for all, so the squares must be equally wide and have their
        // corners at multiples of it.
        width = expansion["width"].toInt32();
    }
    // Without expansions the width stays 0, and the remainders below would divide by zero.
    if (width <= 0)
        return;

    for (const Value map : maps.items()) {
        const std::string mapId = map["id"].toText();
        for (const Value object : map["objects"].items()) {
            const std::optional<Cell> tile = tileOf(object["positioning"]);
            if (!tile)
                continue;
            const auto [column, row] = *tile;
            // With a width of 8, tile (13, 5) gives 13 - 5 = 8 and 5 - 5 = 0: the square with its
            // corner at (8, 0).
            const auto square = byCorner.find({column - column % width, row - row % width});
            if (square == byCorner.end())
                continue;
            // Objects are appended to a list that is already there, so a second run over the same
            // rows would list them twice.
            if (!square->second[mapId].isList())
                square->second.set(mapId, Value::list());
            square->second[mapId].push(object);
        }
    }
}

void distributeMapObjectsAtEachInstall(link::Content& content) {
    content.tablesArrived.addUnowned(
        [] { distributeMapObjects(G::cnt->getTable(T::MAPS), G::cnt->getTable(T::EXPANSION)); });
}

} // namespace zanderly::world
