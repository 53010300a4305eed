/*
 * Tests world objects through their life: being listed by property, announcing changes, releasing
 * locks, moving, and spawning from a template. Objects are made from JSON and changed directly or
 * by short scripts, and the effects are read from the URI index, the event bus and the tiles'
 * colliders. Changes to properties are followed by sync() where listings or announcements are
 * checked.
 */
#include "script/uris/Uris.h"
#include "shell/EventBus.h"
#include "shell/events/WorldEvents.h"
#include "support/ScriptTest.h"
#include "world/objects/IPositioning.h"
#include "world/objects/WorldObjectManager.h"
#include "world/tiles/Tile.h"

namespace zanderly::world {
namespace {

using testing::ElementsAre;

class WorldObjectTest : public ScriptTest {
protected:
    WorldObjectTest() {
        // A spawn names an entry of random_spawns, which in turn names the template. The shed
        // needs two by two tiles; the hen stands at a point.
        startScripts(R"({
            "template_objects": [
                {"id": "shed", "properties": {}, "controllers": [], "assets": [],
                 "positioning": {"_type_": "positioning_tile", "mask": [[3, 1], [1, 1]]}},
                {"id": "hen", "properties": {}, "controllers": [], "assets": [],
                 "positioning": {"_type_": "positioning_point"}}],
            "random_spawns": [{"id": "shed", "template": "shed"}, {"id": "hen", "template": "hen"}]})");
    }

    Ref<WorldObject> placed(std::string_view positioning) {
        return makeObject(text::format(R"({{"assets": [], "positioning": {}}})", positioning));
    }

    static std::size_t listedAs(std::string_view core) {
        return G::uris->persistingAt({"object", "core", core}).items().size();
    }

    /// The positioning of what a spawn makes; undefined if it makes nothing.
    Value spawn(std::string_view id, int column, int row) {
        // The count before and after tells whether the script made anything, since a spawn that
        // finds no place adds no object; a new one is last in the list.
        const std::size_t before = G::objects->all().size();
        run(text::format(R"([{{"type": "action", "name": "spawn", "target": "game",
                               "args": [["random_spawns", "{}"], ["tile", [{}, {}]]]}}])",
                         id, column, row));
        return G::objects->all().size() > before ? G::objects->all().back()->positioning->getData() : Value();
    }
};

TEST_F(WorldObjectTest, AnOwnObjectIsWithdrawnFromWhereverItWasListed) {
    const auto sapling = makeObject(R"({"properties": {"core": "sapling"}})");
    makeObject(R"({"uid": {"id": 1, "source": "server", "origin": "friend", "type": "object"},
                   "properties": {"core": "sapling"}})");
    sapling->properties->setValue("core", "tree");
    sapling->sync();
    // The one entry here is the own object's old one. The friend's sapling is not listed, or the
    // sum after destroy() could not be 0, and the change of core adds a listing without ending the
    // first.
    EXPECT_EQ(listedAs("sapling"), 1u);
    EXPECT_EQ(listedAs("tree"), 1u);

    sapling->destroy();
    EXPECT_EQ(listedAs("sapling") + listedAs("tree"), 0u);
}

TEST_F(WorldObjectTest, OnlyAChangeOfAWholeNumberOnTheMapIsAnnouncedAndOnlyOnce) {
    int announcements = 0;
    G::eventBus->addEventListener(shell::WorldObjectModifiedEvent::WORLD_OBJECT_MODIFIED, owner.get(),
                                  [&] { ++announcements; });
    const auto announced = [&](WorldObject& object, const Value& value) {
        object.properties->setValue("weight", value);
        object.sync();
        object.sync();
        // Hands back the count and resets it, so each call reports its own announcements. The
        // second sync() has nothing new and must add none.
        return std::exchange(announcements, 0);
    };
    const auto hen = placed(R"({"_type_": "positioning_point", "x": 0, "y": 0})");
    EXPECT_EQ(announced(*hen, 1.5), 0);
    EXPECT_EQ(announced(*hen, 2), 1);
    // The same whole number stays unannounced on an object that has no place on the map.
    EXPECT_EQ(announced(*makeObject(), 2), 0);
}

TEST_F(WorldObjectTest, DestroyingAGuardReleasesWhatItLocks) {
    const auto chest = makeObject(R"({"properties": {"action_lock": true}})");
    const auto guard = makeObject();
    // The guard names the chest by its raw id, and destroying the guard removes the chest's lock
    // property altogether.
    guard->properties->setValue("lock_destroy", chest->getUId().getRaw());
    guard->destroy();
    EXPECT_FALSE(chest->properties->hasKey("action_lock"));
}

TEST_F(WorldObjectTest, AnObjectOnTilesMovesByWholeTilesAndChangesItsFootprint) {
    const auto shed = placed(R"({"_type_": "positioning_tile", "col": 5, "row": 5, "mask": [[3, 1, 1], [1, 1, 1]]})");
    // The column comes from the argument, and the mask's three rows take row 5 to node row 8.
    EXPECT_THAT(shed->getEndNodes({71, 5}), ElementsAre(PathfinderNode{71, 8}));

    run(R"([{"type": "action", "name": "move", "args": [["offset", [1.7, -1.7]]]}])", shed);
    // The offset is cut towards zero on each axis: 1.7 gives 1 and -1.7 gives -1, so 5, 5 becomes
    // 6, 4.
    EXPECT_EQ(shed->positioning->getTileCoords(), (TileCoords{.column = 6, .row = 4}));
    // getData() still shows the place from before the move, so the current one has to be asked of
    // the positioning.
    EXPECT_EQ(shed->getData()["positioning"]["col"], 5);
    EXPECT_FALSE(G::getTile(5, 5)->collider());
    // The shed now fills columns 6 to 7 and rows 4 to 6, and this is its far corner.
    EXPECT_EQ(G::getTile(7, 6)->collider(), shed);

    run(R"([{"type": "action", "name": "change_mask"}])", shed);
    // The new footprint gives up the far corner but still holds the anchor.
    EXPECT_FALSE(G::getTile(7, 6)->collider());
    EXPECT_EQ(G::getTile(6, 4)->collider(), shed);
}

TEST_F(WorldObjectTest, AnObjectAtAPointMovesByWholeUnitsAndOccupiesNothing) {
    const auto hen = placed(R"({"_type_": "positioning_point", "x": 26.25, "y": 26.25})");
    const auto stack = run(R"([{"type": "action", "name": "move", "args": [["distance", [30, 0]]]},
                               {"type": "obtain", "name": "anchor_point"}, {"type": "obtain", "name": "anchor_tile"}])",
                           hen);
    // 26.25 + 30 is 56.25, and both coordinates lose their fraction, even the one that did not
    // move. 56 / 52.5 then falls in column 1.
    EXPECT_THAT(stack->pop("point"), IsJson(R"({"x": 56, "y": 26})"));
    EXPECT_THAT(stack->pop("tile"), IsJson("[1, 0]"));
    EXPECT_FALSE(G::getTile(1, 0)->collider());
}

TEST_F(WorldObjectTest, ASpawnTakesTheNearestPlaceThatIsOpenAndEmpty) {
    for (int column = 2; column <= 3; ++column) {
        for (int row = 1; row <= 3; ++row)
            G::getTile(column, row)->setUnfogged();
    }
    // The middle of tile 2, 3 is 131.25, 183.75, cut to whole units.
    EXPECT_THAT(spawn("hen", 2, 3), IsJson(R"({"_type_": "positioning_point", "x": 131, "y": 183})"));
    // At row 3 the shed would reach into fogged row 4, and at row 2 it would cover the hen's tile,
    // so row 1 is the nearest fit. That hen blocks a spawn although it sets no collider.
    const Value shed = spawn("shed", 2, 3);
    EXPECT_EQ(shed["col"], 2);
    EXPECT_EQ(shed["row"], 1);
    // With rows 1 and 2 taken, row 3 alone is too narrow for another shed.
    EXPECT_TRUE(spawn("shed", 2, 3).isUndefined());
}

} // namespace
} // namespace zanderly::world
