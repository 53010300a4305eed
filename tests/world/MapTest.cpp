/*
 * Tests the tile map together with its coordinate conversions, object masks and path finder. The
 * fixture installs a fresh map and makes a 20 by 20 block of tiles walkable; tests then put
 * objects on tiles through footings and see how colliders and paths change. Tiles are 52.5 units
 * wide, and paths run over their corners, the nodes.
 */
#include "base/Json.h"
#include "shell/managers/Managers.h"
#include "support/GameTest.h"
#include "world/objects/WorldObject.h"
#include "world/paths/PathFinder.h"
#include "world/tiles/TileMap.h"

namespace zanderly::world {
namespace {

using testing::ElementsAre;
using namespace TransformationUtil;

TileCoords at(int column, int row) {
    return {.column = column, .row = row};
}

ObjectMask maskOf(std::string_view cells) {
    return ObjectMask(json::decode(cells));
}

class MapTest : public GameTest {
protected:
    MapTest() {
        shell::Managers::setCurrent(make<shell::Managers>());
        TileMap::setCurrent(make<TileMap>());
        TileMap::current()->initialize();
        for (int column = 0; column < 20; ++column)
            for (int row = 0; row < 20; ++row)
                G::pathFinder->addActiveTiles(at(column, row));
    }

    Ref<WorldObject> place(const Footing& footing) {
        Ref<WorldObject> object = objects.emplace_back(make<WorldObject>());
        TileMap::current()->addTileObject(*object, footing);
        return object;
    }

    // Turns the path's world points back into nodes, rounding because they are fractional. No path
    // gives nullopt, while a walk to its own start gives an empty list.
    std::optional<std::vector<PathfinderNode>> walk(PathfinderNode from, PathfinderNode to) {
        const auto path = G::pathFinder->findPathNode(from, {to});
        if (!path)
            return std::nullopt;
        std::vector<PathfinderNode> nodes;
        for (const Point point : *path)
            nodes.push_back(PathFinder::worldPointToNode(point, Rounding::Nearest));
        return nodes;
    }

    // Keeps placed objects alive for the whole test, even after they are taken off their tiles.
    std::vector<Ref<WorldObject>> objects;
};

TEST_F(MapTest, CoordinatesConvertBothWays) {
    // Ten tiles are 525 units, and 525 * 0.7071 is 371.231: the map is turned by 45 degrees, then
    // flattened.
    EXPECT_LT(distance(tileCoordsToWorld(at(10, 0)), {371.23106, 196.01}), 1e-4);
    for (const Ref<Tile>& tile : TileMap::current()->tiles())
        ASSERT_EQ(getTileCoordsUnderPoint(tile->transformedCenter), tile->coords);

    // These are -0.4 and -1.2 tiles; rounding down would give -1 and -2 instead of 0 and -1.
    EXPECT_EQ(getTileCoordsUnderPoint(tileToWorld({-21, -63})), at(0, -1));
    // A tile looked up by point is held to the map's edge, whereas getTile() gives nothing outside
    // it.
    EXPECT_EQ(getTileUnderPoint(tileToWorld({1e6, -63})).coords, at(71, 0));
    EXPECT_FALSE(G::getTile(72, 0) || G::getTile(0, -1));
    for (const PathfinderNode node : {PathfinderNode{0, 0}, {72, 3}, {3, 72}, {72, 72}})
        EXPECT_LT(distance(PathFinder::nodeToPoint(node), tileToWorld({node.x * 52.5, node.y * 52.5})), 1e-3);
}

TEST_F(MapTest, MasksLieOnTilesByTheirAnchor) {
    setTables(R"({"masks": [{"id": "wide", "value": [[1, 1], [3, 0], [1]]}]})");
    ObjectMask mask("wide");
    mask.setPosition(at(10, 10));
    // The anchor is in the second column of the mask, so the first falls on column 9; the 0 leaves
    // its tile out.
    EXPECT_THAT(mask.tileCoords(), ElementsAre(at(9, 10), at(9, 11), at(10, 10), at(11, 10)));
    EXPECT_EQ(mask.getBounds(), (Rect{472.5, 525, 157.5, 105}));
    EXPECT_EQ(mask.toString(), "[[1, 1], [3, 0], [1]]");
    // Column -1 and row 72 are off the map, which leaves the tiles at columns 0 and 1.
    mask.setPosition(at(0, 71));
    EXPECT_EQ(mask.tiles().size(), 2u);

    EXPECT_EQ(ObjectMask("unknown").getBounds(true), (Rect{-26.25, -26.25, 52.5, 52.5}));
    EXPECT_EQ(takeContentErrors().size(), 1u);
}

TEST_F(MapTest, RemovingAnObjectTwiceSparesItsSuccessor) {
    const Footing footing{.anchor = at(4, 4), .mask = maskOf("[[3, 1], [1, 1]]")};
    const Ref<WorldObject> first = place(footing);
    TileMap::current()->removeTileObject(*first, footing);
    EXPECT_FALSE(G::getTile(5, 5)->collider());

    const Ref<WorldObject> second = place(footing);
    TileMap::current()->removeTileObject(*first, footing);
    EXPECT_EQ(G::getTile(5, 5)->collider(), second);
    // Node 5, 5 is the corner shared by all four covered tiles, so no path may end there.
    EXPECT_EQ(walk({3, 3}, {5, 5}), std::nullopt);
}

TEST_F(MapTest, APathGoesRoundAnObstacleAndThroughItOnceItHasGone) {
    const Footing footing{.anchor = at(4, 4), .mask = maskOf("[[3, 1], [1, 1]]")};
    const Ref<WorldObject> house = place(footing);
    const auto around = walk({4, 4}, {6, 6}).value();
    // A path counts its start: the way round takes four steps, for example 4, 4 to 6, 4 to 6, 6
    // along the edges, and the free diagonal takes two.
    EXPECT_EQ(around.size(), 5u);
    EXPECT_THAT(around, testing::Not(testing::Contains(PathfinderNode{5, 5})));

    TileMap::current()->removeTileObject(*house, footing);
    EXPECT_EQ(walk({4, 4}, {6, 6}).value().size(), 3u);
    EXPECT_THAT(walk({4, 4}, {4, 4}).value(), testing::IsEmpty());
    EXPECT_EQ(walk({4, 4}, {30, 30}), std::nullopt);
    EXPECT_EQ(walk({-1, 4}, {4, 4}), std::nullopt);
}

TEST_F(MapTest, AWalkEndsAtTheNearestCornerOfATileOrAtAnEndPointInsideTheMap) {
    const auto path = G::pathFinder->findPath(*G::getTile(9, 9), *G::getTile(3, 3)).value();
    EXPECT_EQ(path.front(), PathFinder::nodeToPoint({9, 9}));
    // Tile 3, 3 has corners from 3, 3 to 4, 4, and the last is the nearest to a walk from 9, 9.
    EXPECT_EQ(path.back(), PathFinder::nodeToPoint({4, 4}));

    // The first end is nearer to the start but lies off the map, so the farther one must win.
    const std::array ends{PathFinder::nodeToPoint({0, 5}) - Point{60, 30}, PathFinder::nodeToPoint({8, 5})};
    EXPECT_EQ(G::pathFinder->findPathPoint(PathFinder::nodeToPoint({1, 5}), ends).value().back(), ends[1]);
}

} // namespace
} // namespace zanderly::world
