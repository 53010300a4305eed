/*
 * Turns tiles and world points into grid corners, searches between them and turns the result back
 * into world points. Every search ends up in findPathNode, which opens the active tiles first if
 * that is still to be done. Objects change the same grid through markTiles when they are put down
 * or taken away, so a search sees the grid as it stands at that moment.
 */
#include "world/paths/PathFinder.h"

#include "link/session/Dispatcher.h"
#include "shell/Config.h"
#include "shell/G.h"
#include "shell/logging/Logger.h"
#include "world/objects/WorldObject.h"
#include "world/tiles/Tile.h"

#include <algorithm>

namespace zanderly::world {

void PathFinder::constructed() {
    Object::constructed();
    // Made after the dispatcher, for the life of the process.
    G::dispatcher->responseMgr.registerListener(this, link::kSetState, &PathFinder::createGrid);
}

std::optional<PathFinder::Path> PathFinder::findPath(const Tile& start, const Tile& target) {
    // An object's end nodes are worked out from its own position, not from the target tile, so it
    // does not matter which of its tiles was given.
    if (const Ref<WorldObject> collider = target.collider())
        return findPathNode(mapCoordsToNode(start.coords),
                            collider->getEndNodes(worldPointToNode(collider->getPosition())));
    return findPathNode(mapCoordsToNode(start.coords), Tile::getEndNodes(mapCoordsToNode(target.coords)));
}

std::optional<PathFinder::Path> PathFinder::findPathPoint(Point start, std::span<const Point> ends) {
    std::vector<PathfinderNode> nodes;
    for (const Point end : ends)
        nodes.push_back(worldPointToNode(end, Rounding::Nearest));
    return findPathNode(worldPointToNode(start, Rounding::Nearest), std::move(nodes));
}

std::optional<PathFinder::Path> PathFinder::findPathNode(PathfinderNode start, std::vector<PathfinderNode> ends) {
    // Ends outside the grid must go before the nearest is chosen: they have no index in the grid,
    // and an empty list has no nearest element to read.
    std::erase_if(ends, [](PathfinderNode end) { return !Grid::contains(end); });
    if (ends.empty() || !Grid::contains(start))
        return std::nullopt;
    // The nearest end by squared straight distance; on a tie the first in the list. From (10, 10),
    // the ends (12, 10) and (11, 11) give 4 and 2, so (11, 11) is the target. If the start is
    // itself an end, its distance of 0 wins and no search is run.
    const PathfinderNode target = *std::ranges::min_element(ends, {}, [start](PathfinderNode end) {
        const PathfinderNode offset = end + -start;
        return offset.x * offset.x + offset.y * offset.y;
    });
    if (target == start)
        return Path();

    checkIfWalkableMarked();
    Path path;
    for (const PathfinderNode node : _astar.findPath(_grid, start, target, ends))
        path.push_back(nodeToPoint(node));
    // An empty result here means that no way was found. It must not be returned as an empty path,
    // which tells the caller that the walker has arrived.
    if (!path.empty())
        return path;
    shell::Logger::debug("no path found");
    return std::nullopt;
}

PathfinderNode PathFinder::tilePointToNode(Point tilePoint, Rounding rounding) {
    return mapCoordsToNode(TransformationUtil::tilePointToCoords(tilePoint, rounding));
}

PathfinderNode PathFinder::worldPointToNode(Point worldPoint, Rounding rounding) {
    return tilePointToNode(TransformationUtil::worldToTile(worldPoint), rounding);
}

/// The top vertex of the corner's tile; past the last column or row, the matching vertex of the tile before.
Point PathFinder::nodeToPoint(PathfinderNode node) {
    constexpr double kHalfWidth = shell::Config::TRANSFORMED_TILE_WIDTH / 2;
    constexpr double kHalfHeight = shell::Config::TRANSFORMED_TILE_HEIGHT / 2;
    TileCoords tile{.column = node.x, .row = node.y};
    tile.clampCoordsToMap();
    const Point center = TransformationUtil::tileCoordsToWorld(tile);
    // Corner (72, 5) is clamped to tile (71, 5) and becomes its right vertex, (5, 72) becomes the
    // left vertex of (5, 71), and (72, 72) the bottom vertex of (71, 71).
    const bool pastColumns = node.x >= kMapColumns;
    if (pastColumns == (node.y >= kMapRows))
        return center + Point{0, pastColumns ? kHalfHeight : -kHalfHeight};
    return center + Point{pastColumns ? kHalfWidth : -kHalfWidth, 0};
}

void PathFinder::checkIfWalkableMarked() {
    if (!std::exchange(walkableMarked, true))
        markWalkable();
}

void PathFinder::markWalkable() {
    for (const TileCoords coords : _activeTilesCoords) {
        // This only opens ways and never closes any. A tile with a collider is passed over, but
        // the sides it shares with a free active tile are opened by that neighbour.
        if (const Ref<Tile> tile = G::getTileByCoords(coords); tile && !tile->collider()) {
            _grid.markInside(mapCoordsToNode(coords), true);
            _grid.openSides(mapCoordsToNode(coords));
        }
    }
}

void PathFinder::markTiles(std::span<const Ref<Tile>> tiles, bool walkable) {
    if (tiles.size() == 1)
        _grid.openSides(mapCoordsToNode(tiles.front()->coords));

    // A top or left side that lies between two of the object's tiles is as walkable as the object; any other is open.
    std::optional<TileCoords> previous;
    // For a closed object on columns 3 and 4, rows 5 and 6, this stays -1 through column 3, so its
    // left sides open. At column 4 it becomes 6, and the left sides of rows 5 and 6 close.
    int lastRowOfPreviousColumn = -1;
    for (const Ref<Tile>& tile : tiles) {
        const bool continuesColumn = previous && previous->column == tile->coords.column;
        if (previous && !continuesColumn)
            lastRowOfPreviousColumn = previous->row;
        const PathfinderNode corner = mapCoordsToNode(tile->coords);
        _grid.markInside(corner, walkable);
        _grid.setWalkTo(corner, Grid::kEast, walkable || !continuesColumn);
        _grid.setWalkTo(corner, Grid::kSouth, walkable || tile->coords.row > lastRowOfPreviousColumn);
        previous = tile->coords;
    }
}

void PathFinder::cleanMap() {
    _grid.blockAll();
    walkableMarked = false;
}

} // namespace zanderly::world
