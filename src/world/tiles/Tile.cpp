/*
 * Holds one square's fixed geometry and weak links to what stands on it, so a tile never keeps an
 * object or listener alive. Only the paving is owned.
 */
#include "world/tiles/Tile.h"

#include "world/objects/WorldObject.h"
#include "world/tiles/TransformationUtil.h"

#include <cstdlib>

namespace zanderly::world {

Tile::Tile(TileCoords address)
    : coords(address), center(address.bounds().center()), transformedCenter(TransformationUtil::tileToWorld(center)) {}

std::array<Point, 5> Tile::corners() const {
    const Rect square = coords.bounds();
    // The order must match the Corner enum, whose values index this array.
    return {square.topLeft(), square.bottomRight(), Point{square.left(), square.bottom()},
            Point{square.right(), square.top()}, center};
}

bool Tile::hasPointObjectAtCenter() const {
    constexpr double kTolerance = 1e-6;
    return std::ranges::any_of(_pointObjects, [this](const Weak<WorldObject>& object) {
        // The position goes from world to tile space, where rounding can leave a tiny difference,
        // so exact equality would be too strict.
        return object && distance(TransformationUtil::worldToTile(object->getPosition()), center) < kTolerance;
    });
}

void Tile::reset() {
    if (_paving)
        _paving->clean();
    _listeners.clear();
    _fogged = true;
}

void Tile::playTapAnimation() const {
    if (_tapAnimation)
        _tapAnimation(transformedCenter);
}

bool Tile::optionalCornerReqMet(PathfinderNode node) const {
    return std::abs(node.x - coords.column) <= 1 && std::abs(node.y - coords.row) <= 1;
}

std::vector<PathfinderNode> Tile::getEndNodes(PathfinderNode topLeft) {
    // The order matters when two corners are equally near: the search aims at the first.
    return {topLeft, topLeft + Grid::kEast, topLeft + Grid::kSouth, topLeft + Grid::kSouthEast};
}

} // namespace zanderly::world
