#pragma once

#include "base/Value.h"
#include "world/tiles/Tile.h"

namespace zanderly::world::TileMapUtil {

/// The tiles around an address that lie on the map, in a fixed order that begins with the centre's own column.
std::vector<Ref<Tile>> getTileNeighbours(TileCoords center, bool excludeCenter);

/// The nearest tile on which an object with that positioning record fits, ring by ring. Empty if there is none.
Ref<Tile> getClosestEmptyTile(TileCoords start, const Value& positioning);

} // namespace zanderly::world::TileMapUtil
