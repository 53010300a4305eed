/*
 * Chooses the animation of a one-tile piece from the partners on the eight tiles around it. An
 * update clears the neighbour bits, lets the base class run while interact sets them again, and
 * then plays the name that the subclass builds from them. Paths name just their joined sides;
 * courtyards also name filled corners. The names, the bits and the index arithmetic all depend on
 * the order of one direction table.
 */
#include "interaction/components/SequencialComponent.h"

#include "world/objects/IInteractable.h"
#include "world/tiles/TransformationUtil.h"

#include <array>

namespace zanderly::interaction {
namespace {

struct Direction {
    std::string_view name;
    int columns;
    int rows;
};

/// In the order of `Neighbours`: sides at the even places, and between them the corners.
constexpr std::array<Direction, 8> kDirections{{
    {"n", 0, -1},
    {"ne", 1, -1},
    {"e", 1, 0},
    {"es", 1, 1},
    {"s", 0, 1},
    {"sw", -1, 1},
    {"w", -1, 0},
    {"wn", -1, -1},
}};

constexpr std::size_t before(std::size_t direction) {
    // Adding the size first keeps the unsigned index from wrapping below 0: before(0) is (0 + 8 -
    // 1) % 8 = 7, the corner "wn".
    return (direction + kDirections.size() - 1) % kDirections.size();
}

constexpr std::size_t after(std::size_t direction) {
    return (direction + 1) % kDirections.size();
}

/// The four sides around the anchor, and perhaps the corners.
Value maskAround(bool withCorners) {
    const int corner = withCorners ? 1 : 0;
    return Value::list({Value::list({corner, 1, corner}), Value::list({1, 2, 1}), Value::list({corner, 1, corner})});
}

} // namespace

Ref<SequencialComponent> SequencialComponent::createSequencialComponent(const Value& asset, world::IInteractable& owner,
                                                                        Kind kind) {
    const Value type = asset["properties"]["sequencial_type"];
    if (type == SEQUENCIAL_COMPONENT_PATH)
        return make<SequencialPathComponent>(owner, kind);
    if (type == SEQUENCIAL_COMPONENT_COURTYARD)
        return make<SequencialCourtyardComponent>(owner, kind);
    return nullptr;
}

void SequencialComponent::update() {
    if (!isActive())
        return;
    // Without this, the bit of a partner that has since gone would stay set and remain in the
    // name.
    _neighbours.reset();
    BaseComponent::update();
    getOwner().playAnimation(getSequencialName(_neighbours));
}

void SequencialComponent::interact(world::TileCoords partner) {
    const world::TileCoords own = ownTile();
    for (std::size_t i = 0; i < kDirections.size(); ++i) {
        // The eight offsets differ, so a partner sets one bit at most, and one that isn't adjacent
        // sets none.
        if (own.shifted(kDirections[i].columns, kDirections[i].rows) == partner)
            _neighbours.set(i);
    }
}

Point SequencialComponent::getNextComponentAnticipatedPosition(Point position) const {
    using namespace world::TransformationUtil;
    // The first set bit in table order decides, as left by the last update. A neighbour to the
    // east, (1, 0), gives the tile at (-1, 0), to the west.
    for (std::size_t i = 0; i < kDirections.size(); ++i) {
        if (_neighbours[i])
            return tileCoordsToWorld(
                getTileCoordsUnderPoint(position).shifted(-kDirections[i].columns, -kDirections[i].rows));
    }
    return position;
}

SequencialPathComponent::SequencialPathComponent(world::IInteractable& owner, Kind kind)
    : SequencialComponent(owner, SEQUENCIAL_COMPONENT_PATH, kind, maskAround(false)) {}

std::string SequencialPathComponent::getSequencialName(Neighbours neighbours) const {
    std::string sides;
    // Steps over the corners, so "ne" here means joined to the north and to the east, not to the
    // corner tile.
    for (std::size_t side = 0; side < kDirections.size(); side += 2) {
        if (neighbours[side])
            sides += kDirections[side].name;
    }
    return sides.empty() ? std::string(kAlone) : sides;
}

SequencialCourtyardComponent::SequencialCourtyardComponent(world::IInteractable& owner, Kind kind)
    : SequencialComponent(owner, SEQUENCIAL_COMPONENT_COURTYARD, kind, maskAround(true)) {}

std::string SequencialCourtyardComponent::nameOf(Neighbours neighbours) {
    const auto isComplete = [neighbours](std::size_t corner) {
        return neighbours[before(corner)] && neighbours[corner] && neighbours[after(corner)];
    };
    std::string sides;
    std::string corners;
    for (std::size_t side = 0; side < kDirections.size(); side += 2) {
        // A filled corner already covers both of its sides, so a side is named just when neither
        // corner beside it is complete. With n, ne, e and s set, "ne" is complete and absorbs n
        // and e, s stays, and the result is "s_courtyard_ne".
        if (isComplete(after(side)))
            corners += kDirections[after(side)].name;
        else if (neighbours[side] && !isComplete(before(side)))
            sides += kDirections[side].name;
    }
    if (corners.empty())
        return sides.empty() ? std::string(kAlone) : sides;
    return sides + (sides.empty() ? "" : "_") + "courtyard_" + corners;
}

} // namespace zanderly::interaction
