#pragma once

#include "shell/managers/ManagerBase.h"
#include "world/tiles/ObjectMask.h"
#include "world/tiles/Tile.h"

#include <span>
#include <utility>

namespace zanderly::world {

/// What the map needs to know from an object's positioning.
struct Footing {
    /// The anchor's tile, or the tile under the point.
    TileCoords anchor;
    /// The object's own areas of effect.
    std::vector<Ref<MapListener>> listeners;
    // For an object on tiles.
    ObjectMask mask{};
    bool walkable = false;
};

/// The village's grid of tiles, and the one place where objects enter and leave the map. It keeps the path finder up to
/// date and, while the village stands, tells map listeners who comes and goes.
class TileMap final : public shell::ManagerBase {
public:
    /// Made at the first initialisation, laid out at each and let go of with the registry (app/GameSetup.cpp).
    /// Empty outside; `G::getTile` asks it.
    static const Ref<TileMap>& current() { return _current; }
    static void setCurrent(Ref<TileMap> value) { _current = std::move(value); }

    TileMap();

    /// Empty outside the map, and until the map is initialised.
    Ref<Tile> getTile(TileCoords coords) const;
    /// Column by column, each from its first row.
    std::span<const Ref<Tile>> tiles() const { return _tiles; }

    void addTileObject(WorldObject& object, const Footing& footing);
    /// Frees only the tiles that the object holds.
    void removeTileObject(WorldObject& object, const Footing& footing);
    // A point outside the map stands on nothing, and lays no listeners.
    void addPointObject(WorldObject& object, const Footing& footing);
    void removePointObject(WorldObject& object, const Footing& footing);

private:
    using Tiles = std::span<const Ref<Tile>>;
    using Notice = void (MapListener::*)(WorldObject&);

    void abstractInitialize() override;
    void abstractUninitialize() override { _tiles.clear(); }
    void abstractUnregister() override;

    void layListeners(const Footing& footing);
    void liftListeners(const Footing& footing);
    void tellListenersOn(Tiles tiles, Notice notice, WorldObject& object) const;
    void tellOfObjectsOn(Tiles tiles, Notice notice, MapListener& listener) const;

    std::vector<Ref<Tile>> _tiles;

    static inline Ref<TileMap> _current;
};

} // namespace zanderly::world
