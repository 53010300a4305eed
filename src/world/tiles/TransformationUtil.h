#pragma once

#include "base/Object.h"
#include "world/tiles/TileCoords.h"

namespace zanderly::world {

class Tile;

/// How a point between tile corners becomes a column and a row.
enum class Rounding {
    /// Towards zero: the tile under the point.
    Truncate,
    /// To the nearest corner, where characters stand.
    Nearest,
};

/// Converts between the three spaces. Tile space is the flat map, 52.5 units to a tile. World space is tile space
/// turned by 45 degrees and squashed to 0.48 of its height. Stage space is pixels, after the camera's offset and zoom.
namespace TransformationUtil {

/// Tile space to world space, and back.
const Matrix& transformMtx();
const Matrix& inverseTransformMtx();

Point tileToWorld(Point tilePoint);
Point worldToTile(Point worldPoint);
Point worldToStage(Point worldPoint);
Point stageToWorld(Point stagePoint);

/// The centre of the tile.
Point tileCoordsToWorld(TileCoords coords);
Point tileCoordsToStage(TileCoords coords);

// These addresses may lie outside the map.
TileCoords tilePointToCoords(Point tilePoint, Rounding rounding = Rounding::Truncate);
TileCoords getTileCoordsUnderPoint(Point worldPoint, Rounding rounding = Rounding::Truncate);
TileCoords mouseToTileCoords();
TileCoords screenCenterToTileCoords();

/// The centre of the tile in the middle of the screen.
Point screenCenterToWorld();

// A point outside the map gives the nearest tile of its border.
Tile& getTileUnderPoint(Point worldPoint, Rounding rounding = Rounding::Truncate);
Tile& stageToTile(Point stagePoint);

} // namespace TransformationUtil
} // namespace zanderly::world
