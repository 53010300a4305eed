/*
 * Lets a component look over the tiles around its owner for components that it can join. It enters
 * the index when constructed; update then reports the tiles to watch and calls interact for each
 * one with a partner, and destroy leaves the index and drops the owner.
 */
#include "interaction/components/BaseComponent.h"

#include "interaction/components/ComponentIndex.h"
#include "interaction/components/ObjectMaskUtil.h"
#include "interaction/components/Pavement.h"
#include "interaction/placement/Placeable.h"
#include "interaction/placement/Placement.h"
#include "shell/G.h"
#include "world/objects/WorldObject.h"
#include "world/tiles/Tile.h"
#include "world/tiles/TransformationUtil.h"

#include <algorithm>

namespace zanderly::interaction {
namespace {

using world::TransformationUtil::getTileCoordsUnderPoint;

/// The thing that is being placed, if it stands in for whatever is on that tile.
Ref<Placeable> placeableOn(world::TileCoords tile) {
    const Ref<Placeable> placeable = G::placement->getPlaceable();
    if (!placeable || placeable->isDestroyed())
        return nullptr;
    // Builds the footprint at the current position, so that the answer follows the placeable as it
    // moves.
    world::ObjectMask footprint(placeable->getData()["positioning"]["mask"]);
    footprint.setPosition(getTileCoordsUnderPoint(placeable->getPosition()));
    return ObjectMaskUtil::containsTileCoords(footprint, tile) ? placeable : nullptr;
}

} // namespace

BaseComponent::BaseComponent(world::IInteractable& owner, std::string type, Kind kind)
    : _owner(owner), _type(std::move(type)), _kind(kind) {}

void BaseComponent::constructed() {
    Object::constructed();
    G::components->add(*this);
}

void BaseComponent::destroy() {
    G::components->remove(*this);
    _owner.reset();
}

world::TileCoords BaseComponent::ownTile() const {
    return getTileCoordsUnderPoint(_owner->getPosition());
}

void BaseComponent::update() {
    if (!getNeighboursMask())
        return;
    // A copy, since laying it must not move the component's own mask. The owner must still be
    // there, as ownTile dereferences it.
    world::ObjectMask around = *getNeighboursMask();
    around.setPosition(ownTile());
    // The tiles are watched even if no partner is found on them, so that one that arrives later
    // causes another look.
    G::components->watch(*this, around);
    for (const Ref<world::Tile>& tile : around.tiles()) {
        if (findsPartnerOn(*tile))
            interact(tile->coords);
    }
}

bool BaseComponent::findsPartnerOn(world::Tile& tile) const {
    // Pavements join only pavements; objects try the placeable first, then the tile's collider.
    if (_kind == PAVEMENT_COMPONENT)
        return hasPartner(Pavement::on(tile));
    if (const Ref<Placeable> placeable = placeableOn(tile.coords); placeable && hasPartner(*placeable))
        return true;
    return tile.collider() && hasPartner(*tile.collider());
}

bool BaseComponent::hasPartner(const world::IInteractable& other) const {
    return std::ranges::any_of(other.getComponents(), [this](const Ref<BaseComponent>& component) {
        return component->_visible && interactsWith(component->_type);
    });
}

} // namespace zanderly::interaction
