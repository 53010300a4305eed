/*
 * Finds tiles near an address, first its neighbours on the map and from them the closest tile
 * where a positioning record fits. The search spreads breadth first and gets each next ring from
 * the neighbour lookup.
 */
#include "world/tiles/TileMapUtil.h"

#include "shell/BehaviourConstants.h"
#include "shell/G.h"
#include "world/tiles/ObjectMask.h"

#include <algorithm>
#include <unordered_set>

namespace zanderly::world::TileMapUtil {
namespace {

// Moves the caller's mask to the anchor, so one mask serves the whole search. A covered address
// without a tile fails the test.
bool fits(ObjectMask& mask, const Tile& anchor) {
    mask.setPosition(anchor.coords);
    return std::ranges::all_of(mask.tileCoords(), [](TileCoords coords) {
        const Ref<Tile> tile = G::getTileByCoords(coords);
        return tile && tile->isEmpty() && !tile->hasPointObject();
    });
}

} // namespace

std::vector<Ref<Tile>> getTileNeighbours(TileCoords center, bool excludeCenter) {
    std::vector<Ref<Tile>> tiles;
    // Zero leads both loops, so the centre comes first and ties in the search fall the same way
    // each time.
    for (const int columns : {0, -1, 1})
        for (const int rows : {0, -1, 1})
            if (Ref<Tile> tile = G::getTileByCoords(center.shifted(columns, rows)))
                if (!excludeCenter || tile->coords != center)
                    tiles.push_back(std::move(tile));
    return tiles;
}

Ref<Tile> getClosestEmptyTile(TileCoords start, const Value& positioning) {
    const bool onTiles = positioning["_type_"] == shell::BehaviourConstants::POSITIONING_TILE;
    if (!onTiles && positioning["_type_"] != shell::BehaviourConstants::POSITIONING_POINT)
        return nullptr;

    ObjectMask mask(onTiles ? positioning["mask"] : Value());
    std::vector<Ref<Tile>> queue = getTileNeighbours(start, false);
    // Tiles are marked when queued, not when tested, so none is queued twice and the search ends.
    std::unordered_set<Ref<Tile>> seen(queue.begin(), queue.end());
    // Goes by index because `push_back` may move the queue's storage.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (fits(mask, *queue[next]))
            return queue[next];
        for (const Ref<Tile>& neighbour : getTileNeighbours(queue[next]->coords, true))
            if (seen.insert(neighbour).second)
                queue.push_back(neighbour);
    }
    return nullptr;
}

} // namespace zanderly::world::TileMapUtil
