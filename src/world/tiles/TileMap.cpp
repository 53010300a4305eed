/*
 * Owns the tiles and keeps three things in step as objects come and go: the links on the tiles,
 * the walkable grid and the notices to listeners. Removal must be given the same footing as the
 * addition, since the tiles are worked out again from its masks and anchor. Notices run scripts,
 * which may change the map in turn, so the order of steps within each method matters.
 */
#include "world/tiles/TileMap.h"

#include "shell/G.h"
#include "world/objects/WorldObject.h"
#include "world/paths/PathFinder.h"
#include "world/tiles/MapListener.h"

#include <algorithm>

namespace zanderly::world {
namespace {

std::vector<Ref<Tile>> tilesUnder(ObjectMask mask, TileCoords anchor) {
    // The mask is taken by value, so the caller's own keeps its position.
    mask.setPosition(anchor);
    return mask.tiles();
}

template <class T>
void collect(std::vector<Ref<T>>& found, const Weak<T>& link) {
    // An object or listener linked from several tiles is gathered once and so told once; links
    // whose target is gone are skipped.
    if (link && std::ranges::find(found, link.lock()) == found.end())
        found.push_back(link.lock());
}

template <class T>
void eraseFirst(std::vector<Weak<T>>& links, T& target) {
    // Removes one link at most, so a second equal one stays.
    if (const auto found = std::ranges::find(links, Weak<T>(target)); found != links.end())
        links.erase(found);
}

} // namespace

TileMap::TileMap() : ManagerBase(shell::ManagerEnum::TILE_MAP) {
    addRegisterRequirement(shell::ManagerEnum::VILLAGE, INIT_STATE);
}

void TileMap::abstractInitialize() {
    _tiles.clear();
    // Tiles are stored column by column, and getTile relies on that: column 3, row 5 is at 3 * 72
    // + 5 = 221.
    _tiles.reserve(std::size_t{kMapColumns} * kMapRows);
    for (int column = 0; column < kMapColumns; ++column)
        for (int row = 0; row < kMapRows; ++row)
            _tiles.push_back(make<Tile>(TileCoords{.column = column, .row = row}));
}

void TileMap::abstractUnregister() {
    for (const Ref<Tile>& tile : _tiles)
        tile->reset();
}

Ref<Tile> TileMap::getTile(TileCoords coords) const {
    // The second check covers calls made before the tiles exist.
    if (!coords.inMap() || _tiles.empty())
        return nullptr;
    return _tiles[static_cast<std::size_t>(coords.column) * kMapRows + coords.row];
}

// Colliders and grid are settled before any script runs. The object's own listeners are laid last,
// so the round before reaches only those already there.
void TileMap::addTileObject(WorldObject& object, const Footing& footing) {
    const auto tiles = tilesUnder(footing.mask, footing.anchor);
    for (const Ref<Tile>& tile : tiles)
        tile->_collider = object;
    G::pathFinder->markTiles(tiles, footing.walkable);
    tellListenersOn(tiles, &MapListener::notifyEnter, object);
    layListeners(footing);
}

void TileMap::removeTileObject(WorldObject& object, const Footing& footing) {
    // The object's own listeners go first, while it still stands on its tiles.
    liftListeners(footing);
    const auto tiles = tilesUnder(footing.mask, footing.anchor);
    std::vector<Ref<Tile>> freed;
    for (const Ref<Tile>& tile : tiles) {
        // Another object may have become the collider since; its tiles are neither cleared nor
        // opened. Listeners still get the exit notice for the whole footprint.
        if (tile->_collider == &object) {
            tile->_collider.reset();
            freed.push_back(tile);
        }
    }
    tellListenersOn(tiles, &MapListener::notifyExit, object);
    // A listener's script may have put something else there.
    std::erase_if(freed, [](const Ref<Tile>& tile) { return static_cast<bool>(tile->_collider); });
    G::pathFinder->markTiles(freed, true);
}

void TileMap::addPointObject(WorldObject& object, const Footing& footing) {
    const Ref<Tile> tile = getTile(footing.anchor);
    // An anchor outside the map leaves nothing behind, not even the object's listeners, and
    // removePointObject returns early in the same case. Point objects do not touch the walkable
    // grid.
    if (!tile)
        return;
    tile->_pointObjects.emplace_back(object);
    tellListenersOn({&tile, 1}, &MapListener::notifyEnter, object);
    layListeners(footing);
}

void TileMap::removePointObject(WorldObject& object, const Footing& footing) {
    const Ref<Tile> tile = getTile(footing.anchor);
    if (!tile)
        return;
    liftListeners(footing);
    tellListenersOn({&tile, 1}, &MapListener::notifyExit, object);
    // Unlinked last, so the object still stands on the tile while the exit scripts run.
    eraseFirst(tile->_pointObjects, object);
}

void TileMap::layListeners(const Footing& footing) {
    for (const Ref<MapListener>& listener : footing.listeners) {
        // The listener's mask is laid on the object's anchor, whatever position the mask itself
        // holds.
        const auto tiles = tilesUnder(listener->getMask(), footing.anchor);
        for (const Ref<Tile>& tile : tiles)
            tile->_listeners.emplace_back(listener);
        tellOfObjectsOn(tiles, &MapListener::notifyEnter, *listener);
    }
}

void TileMap::liftListeners(const Footing& footing) {
    for (const Ref<MapListener>& listener : footing.listeners) {
        const auto tiles = tilesUnder(listener->getMask(), footing.anchor);
        for (const Ref<Tile>& tile : tiles)
            eraseFirst(tile->_listeners, *listener);
        // The links are already off the tiles here, so a script that moves something in this area
        // no longer reaches this listener through them.
        tellOfObjectsOn(tiles, &MapListener::notifyExit, *listener);
    }
}

// Both gather first and tell afterwards: the scripts that run may change the tiles.

void TileMap::tellListenersOn(Tiles tiles, Notice notice, WorldObject& object) const {
    // Links on the tiles change even while the map is not registered; only the notices are left
    // out.
    if (!registered())
        return;
    std::vector<Ref<MapListener>> listeners;
    for (const Ref<Tile>& tile : tiles)
        for (const Weak<MapListener>& listener : tile->_listeners)
            collect(listeners, listener);
    // The strong references keep each listener alive until its turn, even if an earlier script
    // drops it.
    for (const Ref<MapListener>& listener : listeners)
        (*listener.*notice)(object);
}

void TileMap::tellOfObjectsOn(Tiles tiles, Notice notice, MapListener& listener) const {
    if (!registered())
        return;
    std::vector<Ref<WorldObject>> objects;
    for (const Ref<Tile>& tile : tiles) {
        // Colliders and point objects go into one list, so an object found both ways is told once.
        collect(objects, tile->_collider);
        for (const Weak<WorldObject>& object : tile->_pointObjects)
            collect(objects, object);
    }
    for (const Ref<WorldObject>& object : objects)
        (listener.*notice)(*object);
}

} // namespace zanderly::world

namespace zanderly {

Ref<world::Tile> G::getTile(int column, int row) {
    return getTileByCoords({.column = column, .row = row});
}

// Null for an address outside the map, so callers must check, as markWalkable and
// ObjectMask::tiles do.
Ref<world::Tile> G::getTileByCoords(world::TileCoords coords) {
    return world::TileMap::current()->getTile(coords);
}

} // namespace zanderly
