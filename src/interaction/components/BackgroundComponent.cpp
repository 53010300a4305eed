/*
 * Lays pavement under an owner and takes it up again, keeping in _laid what it has put down. Each
 * update removes the old pavements, lets BaseComponent::update look for a master through interact,
 * lays anew, and announces old and new pavements together. Masters also disturb the tiles
 * concerned, so that slaves watching them look again in the next frame.
 */
#include "interaction/components/BackgroundComponent.h"

#include "interaction/components/ComponentIndex.h"
#include "interaction/components/ObjectMaskUtil.h"
#include "interaction/components/Pavement.h"
#include "link/Content.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/tiles/Tile.h"
#include "world/tiles/TransformationUtil.h"

#include <algorithm>
#include <stdexcept>

namespace zanderly::interaction {
namespace {

using world::ObjectMask;
using world::TileCoords;
using Tiles = std::vector<Ref<world::Tile>>;

// Merges the listeners' masks anchor on anchor; without listeners it stays empty, and the slave
// then looks at no tiles.
std::optional<ObjectMask> rangeOf(const Value& listenerIds) {
    std::optional<ObjectMask> range;
    for (const Value id : listenerIds.items()) {
        const ObjectMask mask(G::cnt->getData(T::LISTENERS, id)["mask"]);
        range = range ? ObjectMaskUtil::mergeMasks(*range, mask) : mask;
    }
    return range;
}

/// The rectangle between a tile and the nearest one of a footprint, both included.
Tiles stripBetween(const Tiles& footprint, TileCoords far) {
    const Point goal = world::TransformationUtil::tileCoordsToWorld(far);
    const auto distanceToGoal = [goal](const Ref<world::Tile>& tile) {
        return distance(tile->transformedCenter, goal);
    };
    // The footprint must not be empty, as the found element is dereferenced. From near (4, 7) to
    // far (6, 8) the strip takes columns 4 to 6 and rows 7 to 8, six tiles.
    const TileCoords near = (*std::ranges::min_element(footprint, {}, distanceToGoal))->coords;
    Tiles strip;
    for (int column = std::min(near.column, far.column); column <= std::max(near.column, far.column); ++column) {
        for (int row = std::min(near.row, far.row); row <= std::max(near.row, far.row); ++row)
            strip.push_back(G::getTile(column, row));
    }
    return strip;
}

} // namespace

Ref<BackgroundComponent> BackgroundComponent::createBackgroundComponent(const Value& asset,
                                                                        world::IInteractable& owner) {
    const Value background = asset["properties"]["background"];
    if (background.isNullish())
        return nullptr;
    if (background["type"] != BACKGROUND_MASTER_COMPONENT && background["type"] != BACKGROUND_SLAVE_COMPONENT)
        throw std::invalid_argument("Background type not yet supported");
    return make<BackgroundComponent>(owner, background);
}

BackgroundComponent::BackgroundComponent(world::IInteractable& owner, const Value& background)
    : BaseComponent(owner, background["target"].toText() + background["type"].toText(), OBJECT_COMPONENT),
      _target(background["target"].toText()) {
    if (background["type"] == BACKGROUND_SLAVE_COMPONENT)
        _range = rangeOf(owner.getData()["positioning"]["listeners"]);
}

bool BackgroundComponent::interactsWith(std::string_view type) const {
    // With the target "road", a slave has the type "roadslave" and looks for "roadmaster", so
    // slaves never join slaves or the master of another pavement.
    return type == _target + std::string(BACKGROUND_MASTER_COMPONENT);
}

void BackgroundComponent::update() {
    Pavements touched = cleanPavements();
    if (isActive()) {
        // Forget the last master before looking, or a strip would still reach to one that has
        // gone.
        _master.reset();
        BaseComponent::update();
        addPavements();
    }
    touched.insert(touched.end(), _laid.begin(), _laid.end());
    announce(std::move(touched));
}

void BackgroundComponent::destroy() {
    // Leaves the index and drops the owner first, so no later update can lay pavement; the
    // announcement needs only _laid and the type.
    BaseComponent::destroy();
    if (!_laid.empty())
        announce(cleanPavements());
}

void BackgroundComponent::announce(Pavements touched) const {
    // Events tell only of a master's anchor, but a slave may reach any tile of its footprint.
    if (getType().ends_with(BACKGROUND_MASTER_COMPONENT)) {
        // Masters have no range and watch nothing, so this cannot make masters update each other
        // in turn.
        for (const Ref<Pavement>& pavement : touched)
            G::components->disturb(world::TransformationUtil::getTileCoordsUnderPoint(pavement->getPosition()));
    }
    G::eventBus->dispatchEvent(PavementsModifiedEvent(std::move(touched)));
}

void BackgroundComponent::addPavements() {
    // Read each time, since an upgrade may change it.
    ObjectMask footprint(getOwner().getData()["positioning"]["mask"]);
    footprint.setPosition(ownTile());
    Tiles tiles = footprint.tiles();
    if (_master && !tiles.empty())
        std::ranges::copy(stripBetween(tiles, *_master), std::back_inserter(tiles));
    // The near tile is in both the footprint and the strip, so _laid holds it twice;
    // cleanPavements then calls remove as often as add was called.
    for (const Ref<world::Tile>& tile : tiles)
        _laid.emplace_back(Pavement::on(*tile))->add(_target);
}

Pavements BackgroundComponent::cleanPavements() {
    for (const Ref<Pavement>& pavement : _laid)
        pavement->remove(_target);
    return std::exchange(_laid, {});
}

} // namespace zanderly::interaction
