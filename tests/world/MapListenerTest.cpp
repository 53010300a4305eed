/*
 * Checks that a map listener's enter and leave scripts run for objects that come into or out of
 * its mask. The scripts add to or subtract from the property shade, so its value is the number of
 * enters not yet matched by a leave. Placing objects runs them once the tile map's manager is
 * registered.
 */
#include "support/ScriptTest.h"
#include "world/objects/IPositioning.h"
#include "world/tiles/TileMap.h"

namespace zanderly::world {
namespace {

class MapListenerTest : public ScriptTest {
protected:
    MapListenerTest() {
        // What a listener's script drops flies to the HUD's meters.
        recordScreens();
        startScripts(R"({"map_listeners": [{"id": "shade", "mask": [[1, 1, 1], [1, 3, 1], [1, 1, 1]],
            "enter": [{"type": "action", "name": "property", "target": 1,
                       "args": [["shade", 1], ["operator", ["shade", "add"]]]}],
            "leave": [{"type": "action", "name": "property", "target": 1,
                       "args": [["shade", 1], ["operator", ["shade", "subtract"]]]}]}]})");
    }

    Ref<WorldObject> placed(std::string_view positioning) {
        return makeObject(
            text::format(R"({{"assets": [], "properties": {{"shade": 0}}, "positioning": {}}})", positioning));
    }
    Ref<WorldObject> tree() {
        return placed(R"({"_type_": "positioning_tile", "col": 5, "row": 5, "listeners": ["shade"]})");
    }
    // Covers columns 6 to 7 and rows 4 to 6: a mask's outer list runs over columns, and 3 marks
    // the anchor. Three of these tiles lie in the tree's mask, yet must count as one enter.
    Ref<WorldObject> shed() {
        return placed(R"({"_type_": "positioning_tile", "col": 6, "row": 4, "mask": [[3, 1, 1], [1, 1, 1]]})");
    }

    static int shadeOf(const Ref<WorldObject>& object) { return object->properties->getValue("shade").toInt32(); }
};

TEST_F(MapListenerTest, WhatIsRestoredRunsNoScripts) {
    tree();
    EXPECT_EQ(shadeOf(shed()), 0);
}

TEST_F(MapListenerTest, EachNeighbourEntersAndLeavesOnceAndTheOwnerNever) {
    world::TileMap::current()->registerManager();
    takeContentErrors(); // The village has come up with it, and misses its tables.
    const auto building = shed();
    const auto oak = tree();
    // 270 / 52.5 is 5.14, so the hen stands on tile 5, 5, the oak's own.
    const auto hen = placed(R"({"_type_": "positioning_point", "x": 270, "y": 270})");
    EXPECT_EQ(shadeOf(oak), 0);
    EXPECT_EQ(shadeOf(building), 1);
    EXPECT_EQ(shadeOf(hen), 1);

    // From column 7 on, the shed is clear of the mask, which ends at column 6.
    building->positioning->move(1, 0);
    EXPECT_EQ(shadeOf(building), 0);
    building->positioning->move(-1, 0);
    EXPECT_EQ(shadeOf(building), 1);

    oak->destroy();
    EXPECT_EQ(shadeOf(building), 0);
    EXPECT_EQ(shadeOf(hen), 0);
}

} // namespace
} // namespace zanderly::world
