#pragma once

#include "base/Object.h"
#include "world/paths/AStar.h"
#include "world/tiles/TransformationUtil.h"

namespace zanderly::world {

/// Keeps track of where characters may walk, from corner to corner along the sides and diagonals of tiles, and finds
/// their way.
class PathFinder : public virtual Object {
public:
    /// World points from the start's corner to the end's. Empty when the walker is there already.
    using Path = std::vector<Point>;

    /// Closes every way, as each new player state does. The active tiles stay.
    void createGrid() { _grid.blockAll(); }
    const Grid& grid() const { return _grid; }

    /// To a corner of the target, or to one of the end nodes of the object on it. Nothing if there is no way.
    std::optional<Path> findPath(const Tile& start, const Tile& target);
    /// Between the corners nearest to the world points, to whichever end is reached first.
    std::optional<Path> findPathPoint(Point start, std::span<const Point> ends);
    std::optional<Path> findPathNode(PathfinderNode start, std::vector<PathfinderNode> ends);

    // The nodes that these give may lie outside the grid.
    static PathfinderNode mapCoordsToNode(TileCoords coords) { return {coords.column, coords.row}; }
    static PathfinderNode tilePointToNode(Point tilePoint, Rounding rounding = Rounding::Truncate);
    static PathfinderNode worldPointToNode(Point worldPoint, Rounding rounding = Rounding::Truncate);
    static Point nodeToPoint(PathfinderNode node);

    /// Adds a tile to the unlocked area.
    void addActiveTiles(TileCoords coords) { _activeTilesCoords.push_back(coords); }
    void resetActiveTiles() { _activeTilesCoords.clear(); }

    /// Opens every active tile that holds no object.
    void markWalkable();
    /// Opens or closes the inside of one object's tiles, given in the order of its mask. Its outline stays walkable.
    void markTiles(std::span<const Ref<Tile>> tiles, bool walkable);
    /// Closes every way; the active tiles are opened again before the next search.
    void cleanMap();

    /// Whether the active tiles have been opened since the last `cleanMap` or reload.
    bool walkableMarked = false;

private:
    void constructed() override;

    void checkIfWalkableMarked();

    Grid _grid;
    AStar _astar;
    std::vector<TileCoords> _activeTilesCoords;
};

} // namespace zanderly::world
