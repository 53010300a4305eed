#pragma once

#include "interaction/components/BaseComponent.h"

#include <map>
#include <optional>
#include <set>
#include <unordered_map>

namespace zanderly::shell {
class WorldObjectModifiedEvent;
}

namespace zanderly::interaction {

class PavementsModifiedEvent;
class PlaceableDestroyedEvent;
class PlaceableMovedEvent;

/// Knows which components look at which tiles, `G::components`. It hears of every change on the map on their behalf and
/// updates only those that it concerns, so a move costs the same however much of the village is paved.
class ComponentIndex final : public virtual Object {
public:
    void add(BaseComponent& component);
    /// Those that were joined to it look again in the next frame.
    void remove(BaseComponent& component);
    /// Those that watch the tile look again in the next frame.
    void disturb(world::TileCoords tile);
    /// Notes the tiles that a component looks at from now on.
    void watch(BaseComponent& component, const world::ObjectMask& laidMask);

private:
    using Serials = std::set<std::uint64_t>;

    struct Entry {
        Weak<BaseComponent> component;
        /// Where it stood when it last looked.
        std::optional<world::TileCoords> anchor;
        std::vector<world::TileCoords> watched;
    };

    void constructed() override;
    void unwatch(std::uint64_t serial, Entry& entry);

    void addWatchers(Serials& serials, world::TileCoords tile) const;
    void addWatchers(Serials& serials, Point position) const;
    void addOwnAndWatchers(Serials& serials, const world::IInteractable& changed) const;
    void update(const Serials& serials, std::optional<BaseComponent::Kind> onlyKind);

    void onPlaceableMoved(const PlaceableMovedEvent& event);
    void onPlaceableDestroyed(const PlaceableDestroyedEvent& event);
    void onObjectModified(const shell::WorldObjectModifiedEvent& event);
    void onPavementsModified(const PavementsModifiedEvent& event);
    void updateAll();
    void updateDisturbed();
    void updateAdded();

    std::map<std::uint64_t, Entry> _entries;
    std::uint64_t _lastSerial = 0;
    /// By the number of a tile.
    std::unordered_map<int, Serials> _watchers;
    Serials _disturbed;
    /// Added since all last looked.
    Serials _added;
};

} // namespace zanderly::interaction
