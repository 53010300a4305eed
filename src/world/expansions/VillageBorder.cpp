/*
 * Draws the line between open and fogged land, one piece at a time, at the corners where tiles
 * meet. For each corner `placeAt` looks at the four tiles around it and picks a flag, a line or
 * nothing. `create` walks the corners and keeps the nodes, so that `destroy` can take them off the
 * object layer again. Nothing here follows the fog by itself: `update` has to be called after
 * tiles open.
 */
#include "world/expansions/VillageBorder.h"

#include "link/Content.h"
#include "shell/G.h"
#include "vexlin/scene/Node.h"
#include "world/Clips.h"
#include "world/WorldLayers.h"
#include "world/tiles/Tile.h"
#include "world/tiles/TransformationUtil.h"

#include <algorithm>

namespace zanderly::world {
namespace {

/// The corners of the last two rows never get a piece.
constexpr int kLastCornerRow = kMapRows - 2;

/// Beyond the upper edges all is fog; beyond the lower ones the last tile goes on.
bool isFogged(int column, int row) {
    // Only the column needs the limit, since `create` never asks for a row beyond
    // `kLastCornerRow`. It lets a border run off the map as a straight line instead of ending in a
    // big flag.
    const Ref<Tile> tile = G::getTile(std::min(column, kMapColumns - 1), row);
    return !tile || tile->isFogged();
}

/// The content lists stretches of the two upper edges, as pairs of from and to, that get no plain pieces.
bool isSkipped(PathfinderNode corner, const Value& skipped) {
    if (corner.x != 0 && corner.y != 0)
        return false;
    const Value ranges = skipped[corner.y == 0 ? 1 : 0];
    const int along = corner.y == 0 ? corner.x : corner.y;
    // The pairs must ascend, because the search stops at the first that starts beyond the corner;
    // both ends belong to the stretch. With 3, 5, 9, 12, corner 10 is skipped and corner 7 is not.
    for (std::size_t from = 0; from < ranges.size() && ranges[from].toNumber() <= along; from += 2)
        if (along <= ranges[from + 1].toNumber())
            return true;
    return false;
}

Ref<vexlin::Node> placePiece(PathfinderNode corner, std::string_view animation, bool mirrored = false) {
    const Point at = TransformationUtil::tileToWorld({kTileSize * corner.x, kTileSize * corner.y});
    Ref<vexlin::Node> node = addNode(WorldLayers::installed().worldLayer(WorldLayers::Layer::Object),
                                     *loopingClip("expansion_border", animation), at);
    node->setTouchEnabled(false);
    node->setScaleX(mirrored ? -1 : 1);
    return node;
}

Ref<vexlin::Node> placeAt(PathfinderNode corner, const Value& skipped) {
    const bool north = isFogged(corner.x - 1, corner.y - 1);
    const bool west = isFogged(corner.x - 1, corner.y);
    const bool south = isFogged(corner.x, corner.y);
    const int fogged = north + west + south + isFogged(corner.x, corner.y - 1);
    // An odd count means that the border turns here. The second test finds two fogged tiles that
    // touch only diagonally, where two borders meet. Both come before `isSkipped`, so skipped
    // stretches still get their big flags.
    if (fogged % 2 == 1 || (north != west && north == south))
        return placePiece(corner, "big_flag");
    if (fogged != 2 || isSkipped(corner, skipped))
        return nullptr;
    // From here on the border runs straight through the corner, with a small flag wherever both
    // coordinates are even.
    if (corner.x % 2 == 0 && corner.y % 2 == 0)
        return placePiece(corner, "small_flag");
    // North and west share a column. If they differ, the border runs along the other axis and the
    // piece is mirrored.
    return placePiece(corner, "yellow_line", north != west);
}

} // namespace

void VillageBorder::create() {
    _nodes.clear();
    const Value skipped = G::cnt->getParameter("skipped_expansion_flags");
    for (int x = 0; x <= kMapColumns; ++x)
        for (int y = x == 0 ? 1 : 0; y <= kLastCornerRow; ++y)
            if (Ref<vexlin::Node> node = placeAt({x, y}, skipped))
                _nodes.push_back(std::move(node));
}

void VillageBorder::destroy() {
    for (const Ref<vexlin::Node>& node : std::exchange(_nodes, {}))
        node->detachFromParent();
}

void VillageBorder::update() {
    // `create` only forgets the old nodes, so they have to be detached first or they would stay on
    // the layer.
    destroy();
    create();
}

} // namespace zanderly::world
