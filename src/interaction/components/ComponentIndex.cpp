/*
 * Keeps, for each tile, the serials of the components that look at it, and has those components
 * update when something changes there. add gives out a serial and subscribes to events; a
 * component's own update then calls watch, which fills _watchers. Event handlers collect serials
 * and update them at once, while disturb gathers them for the next frame and new components wait
 * for the end of a frame. Serials are kept sorted, so older components update first.
 */
#include "interaction/components/ComponentIndex.h"

#include "interaction/components/ComponentEvents.h"
#include "interaction/components/Pavement.h"
#include "interaction/placement/Placeable.h"
#include "platform/Loop.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/events/WorldEvents.h"
#include "world/expansions/ExpansionManager.h"
#include "world/objects/WorldObject.h"
#include "world/tiles/ObjectMask.h"
#include "world/tiles/TransformationUtil.h"

namespace zanderly::interaction {
namespace {

using shell::WorldObjectModifiedEvent;

/// Above the layers' drawing at the end of a frame.
constexpr std::int32_t kBeforeTheDrawing = 1;

// Unique only while the row stays below kMapRows, so callers drop tiles outside the map first.
// With 100 rows, (2, 5) gives 205, and so would (1, 105).
int numberOf(world::TileCoords tile) {
    return tile.column * world::kMapRows + tile.row;
}

} // namespace

void ComponentIndex::constructed() {
    Object::constructed();
    G::villageInited.add(this, &ComponentIndex::updateAll);
}

void ComponentIndex::add(BaseComponent& component) {
    // Serials start at 1 and are not reused, so one left in a set after remove finds no entry,
    // rather than a newer component.
    component._serial = ++_lastSerial;
    _entries[component._serial].component = component;
    // One that comes after the village's first look, as with a view made in a later frame, looks before the frame is
    // drawn, unless something has had it look already.
    _added.insert(component._serial);
    platform::loop().frameExit.addOnce(this, &ComponentIndex::updateAdded, kBeforeTheDrawing);

    // A reload ends these subscriptions, but it also makes every component anew.
    shell::EventBus& bus = *G::eventBus;
    bus.addEventListener(PlaceableMovedEvent::PLACEABLE_MOVED, this, &ComponentIndex::onPlaceableMoved);
    bus.addEventListener(PlaceableDestroyedEvent::PLACEABLE_DESTROYED, this, &ComponentIndex::onPlaceableDestroyed);
    bus.addEventListener(WorldObjectModifiedEvent::WORLD_OBJECT_MODIFIED, this, &ComponentIndex::onObjectModified);
    bus.addEventListener(PavementsModifiedEvent::PAVEMENT_MODIFIED, this, &ComponentIndex::onPavementsModified);
    G::expansions->expansionUnlocked.add(this, &ComponentIndex::updateAll);
}

void ComponentIndex::remove(BaseComponent& component) {
    const auto found = _entries.find(component._serial);
    if (found == _entries.end())
        return;
    // Nothing announces that an object was stashed or destroyed, or where a cancelled move had got to.
    if (component.getKind() == BaseComponent::OBJECT_COMPONENT && found->second.anchor)
        disturb(*found->second.anchor);
    unwatch(found->first, found->second);
    _entries.erase(found);
}

void ComponentIndex::disturb(world::TileCoords tile) {
    // The watchers are taken as they are now, not as they will be when the frame comes.
    addWatchers(_disturbed, tile);
    G::enterFrame.addOnce(this, &ComponentIndex::updateDisturbed);
}

void ComponentIndex::watch(BaseComponent& component, const world::ObjectMask& laidMask) {
    Entry& entry = _entries.at(component._serial);
    // A component that has not moved keeps its tiles, so its mask must not change while it stands
    // still.
    if (entry.anchor == laidMask.getAnchorTileCoord())
        return;
    unwatch(component._serial, entry);
    entry.anchor = laidMask.getAnchorTileCoord();
    entry.watched = laidMask.tileCoords();
    std::erase_if(entry.watched, [](world::TileCoords tile) { return !tile.inMap(); });
    for (const world::TileCoords tile : entry.watched)
        _watchers[numberOf(tile)].insert(component._serial);
}

void ComponentIndex::unwatch(std::uint64_t serial, Entry& entry) {
    for (const world::TileCoords tile : std::exchange(entry.watched, {}))
        _watchers[numberOf(tile)].erase(serial);
}

void ComponentIndex::addWatchers(Serials& serials, world::TileCoords tile) const {
    if (!tile.inMap())
        return;
    if (const auto found = _watchers.find(numberOf(tile)); found != _watchers.end())
        serials.insert(found->second.begin(), found->second.end());
}

void ComponentIndex::addWatchers(Serials& serials, Point position) const {
    addWatchers(serials, world::TransformationUtil::getTileCoordsUnderPoint(position));
}

void ComponentIndex::addOwnAndWatchers(Serials& serials, const world::IInteractable& changed) const {
    for (const Ref<BaseComponent>& component : changed.getComponents())
        serials.insert(component->_serial);
    addWatchers(serials, changed.getPosition());
}

// Callers pass a local set or one exchanged out of a member, so what the updates add or disturb
// cannot change the set during the loop. Without onlyKind both kinds pass.
void ComponentIndex::update(const Serials& serials, std::optional<BaseComponent::Kind> onlyKind) {
    // One update may destroy other components, so each is looked up in its turn.
    for (const std::uint64_t serial : serials) {
        const auto found = _entries.find(serial);
        const Ref<BaseComponent> component = found == _entries.end() ? nullptr : found->second.component.lock();
        if (component && component->getKind() == onlyKind.value_or(component->getKind())) {
            // It looks now, so it need not look again at the end of the frame.
            _added.erase(serial);
            component->update();
        }
    }
}

void ComponentIndex::onPlaceableMoved(const PlaceableMovedEvent& event) {
    Serials concerned;
    addOwnAndWatchers(concerned, event.getPlaceable());
    // After a move from (3, 4) to (5, 4), components joined at the old tile must let go, and those
    // watching the new one may join.
    addWatchers(concerned, event.getOldPosition());
    update(concerned, BaseComponent::OBJECT_COMPONENT);
}

void ComponentIndex::onPlaceableDestroyed(const PlaceableDestroyedEvent& event) {
    Serials concerned;
    addWatchers(concerned, event.getFinalPosition());
    if (event.getStartPosition())
        addWatchers(concerned, *event.getStartPosition());
    update(concerned, BaseComponent::OBJECT_COMPONENT);
}

void ComponentIndex::onObjectModified(const WorldObjectModifiedEvent& event) {
    if (!event.getModifiedIn().positioning)
        return;
    Serials concerned;
    addOwnAndWatchers(concerned, *event.getWorldObject());
    update(concerned, BaseComponent::OBJECT_COMPONENT);
}

void ComponentIndex::onPavementsModified(const PavementsModifiedEvent& event) {
    Serials concerned;
    // Pavements side by side share watchers; the set has each of them update once.
    for (const Ref<Pavement>& pavement : event.getPavements())
        addOwnAndWatchers(concerned, *pavement);
    update(concerned, BaseComponent::PAVEMENT_COMPONENT);
}

void ComponentIndex::updateAll() {
    // Cleared before the updates, not after, so that components added during them keep their first
    // look.
    _added.clear();
    Serials all;
    // The serials are copied, since an update may add or remove entries. The map is sorted, so
    // each belongs at the end of the set.
    for (const auto& [serial, entry] : _entries)
        all.insert(all.end(), serial);
    update(all, std::nullopt);
}

void ComponentIndex::updateDisturbed() {
    update(std::exchange(_disturbed, {}), BaseComponent::OBJECT_COMPONENT);
}

void ComponentIndex::updateAdded() {
    update(std::exchange(_added, {}), std::nullopt);
}

} // namespace zanderly::interaction
