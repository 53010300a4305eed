/*
 * Builds tile markers and object outlines from looping clips, one for each piece of an edge.
 * Offsets are laid out in tile space and turned into world space when the clip is placed, so
 * moving a visual only moves its parent nodes. The clips share the material passed in. Setting a
 * position also attaches the nodes to their layer, and resetting detaches them without destroying
 * the clips.
 */
#include "views/ranges/RangeVisuals.h"

#include "base/Numbers.h"
#include "shell/G.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/materials/Material.h"
#include "views/Layers.h"
#include "world/Clips.h"
#include "world/objects/WorldObject.h"
#include "world/tiles/ObjectMask.h"
#include "world/tiles/TransformationUtil.h"

namespace zanderly::views {

namespace {

constexpr double kHalfTile = world::kTileSize / 2;
constexpr double kAffectedAlpha = 0.6;
constexpr std::string_view kOutlineAnimation = "marking_wave";

/// One edge of a tile. The offset is in tile space.
struct Side {
    Point offset;
    std::string_view animation;
    double scaleX;
};

// Two animations serve four sides: the sides that share one differ by a scale of -1, which mirrors
// the clip.
constexpr Side kMarkerSides[] = {
    {{0, kHalfTile}, "west", -1},
    {{kHalfTile, 0}, "west", 1},
    {{-kHalfTile, 0}, "east", 1},
    {{0, -kHalfTile}, "east", -1},
};

void createSingleSide(vexlin::Node& parent, const Side& side, vexlin::Material& material) {
    const auto clip = world::loopingClip("deco_reach", side.animation, material);
    world::addNode(parent, *clip, world::TransformationUtil::tileToWorld(side.offset))->setScaleX(side.scaleX);
}

/// The middles of the tiles between two edges, in whole units.
std::vector<double> tileMiddles(double from, double to) {
    std::vector<double> middles;
    // A stretch of three tiles gives three middles, half a tile, one and a half and two and a half
    // from its start, with fractions cut off. An empty stretch gives none.
    for (double at = std::trunc(from + kHalfTile); at < to; at = std::trunc(at + world::kTileSize))
        middles.push_back(at);
    return middles;
}

} // namespace

RangeNotAffectedVisual::RangeNotAffectedVisual(vexlin::Material& material) {
    for (const Side& side : kMarkerSides)
        createSingleSide(*_node, side, material);
}

void RangeNotAffectedVisual::setPosition(Point position) {
    _node->setPosition(position);
    G::layers->grid->addChild(*_node);
}

void RangeNotAffectedVisual::setAlpha(double alpha) {
    // For an affected tile an alpha of 0.5 becomes 0.3. The flag is read only here, so a change of
    // it shows at the next call.
    _node->setAlpha(_isAffected ? alpha * kAffectedAlpha : alpha);
}

RangeObjectVisual::RangeObjectVisual(const world::WorldObject& object, vexlin::Material& material) {
    const Rect bounds = world::ObjectMask(object.getData()["positioning"]["mask"]).getBounds(true);
    // Along x run the edges at the smallest and the largest y; the loop below does the same along
    // y. The edges at the smaller coordinates go to the top node, the others to the bottom node.
    for (const double x : tileMiddles(bounds.x, bounds.right())) {
        createSingleSide(*_topNode, {{x, bounds.y}, kOutlineAnimation, -1}, material);
        createSingleSide(*_bottomNode, {{x, bounds.bottom()}, kOutlineAnimation, -1}, material);
    }
    for (const double y : tileMiddles(bounds.y, bounds.bottom())) {
        createSingleSide(*_topNode, {{bounds.x, y}, kOutlineAnimation, 1}, material);
        createSingleSide(*_bottomNode, {{bounds.right(), y}, kOutlineAnimation, 1}, material);
    }
}

void RangeObjectVisual::setPosition(Point position) {
    _bottomNode->setPosition(position);
    // The top node takes its place from the bottom one, which therefore has to be set first, and
    // sits one unit higher.
    _topNode->setPosition(_bottomNode->x(), _bottomNode->y() - 1);
    G::layers->object->addChild(*_topNode);
    G::layers->object->addChild(*_bottomNode);
}

void RangeObjectVisual::reset() {
    _topNode->detachFromParent();
    _bottomNode->detachFromParent();
}

} // namespace zanderly::views
