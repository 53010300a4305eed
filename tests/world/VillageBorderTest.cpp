/*
 * Tests the flags and lines drawn round the unfogged part of the village. Tests open squares of
 * tiles, let the border create or update its pieces, and read them back from the object layer by
 * the corner they stand on.
 */
#include "world/expansions/VillageBorder.h"
#include "support/ScriptTest.h"
#include "vexlin/clips/Clip.h"
#include "views/Layers.h"
#include "world/paths/PathFinder.h"
#include "world/tiles/Tile.h"

namespace zanderly::world {
namespace {

class VillageBorderTest : public ScriptTest {
protected:
    VillageBorderTest() {
        startScripts(R"({"parameters": [{"id": "skipped_expansion_flags", "value": [[0, 2], [3, 3]]}]})");
    }
    // Drains the problems reported during the test; a missing clip is tolerated, and any other
    // message fails it.
    ~VillageBorderTest() override { EXPECT_THAT(takeProblems(), testing::Each(testing::HasSubstr("has no clip"))); }

    static void openSquare(TileCoords first, int side) {
        for (int column = 0; column < side; ++column)
            for (int row = 0; row < side; ++row)
                G::getTileByCoords(first.shifted(column, row))->setUnfogged();
    }

    /// The animations that play on a corner, each after a minus if it is mirrored.
    static std::string piecesAt(PathfinderNode corner) {
        std::string pieces;
        for (const Ref<vexlin::Node>& node : G::layers->object->children()) {
            if (PathFinder::worldPointToNode(node->position(), Rounding::Nearest) == corner) {
                pieces += node->scaleX() < 0 ? "-" : "";
                pieces += dynamic_cast<vexlin::Clip&>(*node->renderables().front()).animationName();
            }
        }
        return pieces;
    }

    VillageBorder border;
};

TEST_F(VillageBorderTest, FlagsAndLinesRingTheOpenTilesAndFollowThem) {
    openSquare({.column = 12, .row = 12}, 4);
    openSquare({.column = 16, .row = 16}, 4);
    border.create();
    EXPECT_EQ(piecesAt({12, 12}), "big_flag");
    // The squares cover tiles 12 to 15 and 16 to 19 and touch at this corner, which must get one
    // flag, not one from each.
    EXPECT_EQ(piecesAt({16, 16}), "big_flag");
    EXPECT_EQ(piecesAt({14, 12}), "small_flag");
    EXPECT_EQ(piecesAt({13, 12}), "-yellow_line");
    EXPECT_EQ(piecesAt({12, 13}), "yellow_line");
    EXPECT_EQ(piecesAt({13, 13}), "");

    openSquare({.column = 12, .row = 12}, 8);
    border.update();
    EXPECT_EQ(piecesAt({12, 12}), "big_flag");
    // Tiles 12 to 19 are now all open, so this corner lies inside and the update must have taken
    // its old flag away.
    EXPECT_EQ(piecesAt({16, 16}), "");
}

TEST_F(VillageBorderTest, TheTopCornerTheLastRowsAndTheListedStretchesStayBare) {
    openSquare({.column = 0, .row = 0}, kMapColumns);
    border.create();
    // Tiles end at 71, so corner 72 is the far edge of the map. The corners 0, 3 and 2, 0 below
    // show that the neighbours of bare ones keep their pieces.
    for (const PathfinderNode bare : {PathfinderNode{0, 0}, {0, 2}, {3, 0}, {0, 71}, {4, 72}, {72, 4}})
        EXPECT_EQ(piecesAt(bare), "") << bare.x << ", " << bare.y;
    EXPECT_EQ(piecesAt({0, 3}), "yellow_line");
    EXPECT_EQ(piecesAt({2, 0}), "small_flag");
}

} // namespace
} // namespace zanderly::world
