/*
 * Plays a village through the Journey fixture and then reads the world back through the globals in
 * G. Tests open with start(), since the helpers and object() need a loaded village. Scripted
 * changes go through one route: a schedule is made on an object, its macro is filled from JSON or
 * by macro id, and then it is executed. census() turns the world into sorted text, so that a
 * village can be compared with itself across a restart.
 */
#include "base/Json.h"
#include "interaction/locks/LockManager.h"
#include "sandbox/snapshot/Snapshot.h"
#include "script/properties/PlayerProperties.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/schedules/ScheduledTimeout.h"
#include "script/targets/TargetObject.h"
#include "support/Journey.h"
#include "vexlin/clips/Clip.h"
#include "views/Layers.h"
#include "views/effects/ObjectHighlight.h"
#include "views/effects/TapDust.h"
#include "views/modifiers/MapListenerSim.h"
#include "world/camera/Camera.h"
#include "world/categories/CategoryCache.h"
#include "world/expansions/ExpansionManager.h"
#include "world/objects/IAssets.h"
#include "world/objects/IPositioning.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"
#include "world/tiles/ObjectMask.h"
#include "world/tiles/Tile.h"
#include "world/tiles/TransformationUtil.h"
#include "world/village/GameManager.h"
#include "world/village/Player.h"

namespace zanderly {
namespace {

using testing::Contains;
using testing::HasSubstr;
using world::TileCoords;
using world::WorldObject;

/// A schedule that has not been executed, with a macro whose one member is the object.
script::Schedule& scheduleOn(WorldObject& object) {
    // Execution is left to the callers because the macro still has nothing to do: runOn and
    // runMacroOn fill it first.
    const auto schedule = G::macros->createSchedule("predefined", "gardening");
    schedule->pushMacro().setMembers({make<script::TargetObject>(object)}).initMembers();
    return *schedule;
}

// The script is a JSON array of steps, parsed into the macro that scheduleOn has just pushed.
// Steps act on the object unless they name another target, as the spawn below does with "game".
void runOn(const Ref<WorldObject>& object, std::string_view script) {
    script::Schedule& schedule = scheduleOn(*object);
    schedule.currentMacro()->parseExpressions(json::decode(script));
    schedule.execute();
}

// Like runOn, but the steps come from a macro known by its id, such as "grow_sapling".
void runMacroOn(const Ref<WorldObject>& object, const Value& macroId) {
    script::Schedule& schedule = scheduleOn(*object);
    schedule.currentMacro()->setupActions(macroId);
    schedule.execute();
}

// Doubled braces are literal ones in the format, so 42, 42 gives [{"type": "action", "name":
// "move_to", "args": [["tile", [42, 42]]]}]. The column comes before the row.
void moveTo(const Ref<WorldObject>& object, int column, int row) {
    runOn(object,
          text::format(R"([{{"type": "action", "name": "move_to", "args": [["tile", [{}, {}]]]}}])", column, row));
}

// Looks at the layer's direct children and leaves out the hidden ones, so an indicator that exists
// but is not visible does not count.
int visibleIndicators() {
    return static_cast<int>(std::ranges::count_if(G::layers->indicator->children(), &vexlin::Node::isVisible));
}

/// What stands where, and how it looks.
std::vector<std::string> census() {
    std::vector<std::string> lines;
    // An object without positioning still gets its line, with the place left empty.
    for (const Ref<WorldObject>& object : G::objects->all()) {
        lines.push_back(text::format("{} {} {} {}", object->toString(), object->getData()["assets"][0]["id"],
                                     object->positioning ? object->positioning->getTileCoords().toString() : "",
                                     object->properties->getValue("charm")));
    }
    // Sorting makes two censuses equal whenever the same objects stand in the same places,
    // whatever order the manager lists them in.
    std::ranges::sort(lines);
    return lines;
}

/// The clips under the node, its own included, that are drawn in that material.
int clipsIn(const vexlin::Node& node, const vexlin::Material& material) {
    int count = 0;
    for (const Ref<vexlin::Renderable>& renderable : node.renderables()) {
        const Ref<vexlin::Clip> clip = renderable.as<vexlin::Clip>();
        // Materials are compared by address, so an equal copy would not count. A renderable that
        // is no clip gives null and adds 0.
        count += clip && &clip->material() == &material;
    }
    for (const Ref<vexlin::Node>& child : node.children())
        count += clipsIn(*child, material);
    return count;
}

/// An open tile near the hero on which nothing stands.
Ref<world::Tile> bareTileNearTheHero() {
    // Searches outwards along the four axes, 2 to 7 tiles away. From a hero at 40, 40 the first
    // tries are 42, 40, then 40, 42, then 38, 40, then 40, 38. If none of the 24 tiles fits, the
    // result is null, which the caller must check.
    const TileCoords hero = G::player->hero->getMapTile();
    for (int step = 2; step < 8; ++step) {
        for (const auto& [column, row] : {std::pair{step, 0}, {0, step}, {-step, 0}, {0, -step}}) {
            const Ref<world::Tile> tile = G::getTileByCoords(hero.shifted(column, row));
            if (tile && tile->isEmpty() && !tile->hasPointObject())
                return tile;
        }
    }
    return nullptr;
}

using VillageJourney = Journey;

// Counts the clips drawn in the preview material before and after a plot is unlocked: fewer must
// remain. The second half taps an empty tile and expects one puff of dust.
TEST_F(VillageJourney, ALockedPlotShowsWhatComesWithItDimmedAndATapOnBareLandRaisesDust) {
    start();
    closePopups();
    const vexlin::Material& dimmed = G::expansions->previewMaterial();
    const int previews = clipsIn(*G::layers->object, dimmed);
    EXPECT_GT(previews, 0);
    G::expansions->unlockExpansion("exp_17");
    EXPECT_LT(clipsIn(*G::layers->object, dimmed), previews);

    const Ref<world::Tile> bare = bareTileNearTheHero();
    ASSERT_TRUE(bare);
    // The camera goes to the tile first, so that the tile is on the screen when its stage position
    // is worked out and tapped.
    G::camera->setCenterPosition(bare->transformedCenter);
    frame(2);
    const auto dust = [] {
        return std::ranges::count_if(G::layers->object->children(), [](const Ref<vexlin::Node>& node) {
            return static_cast<bool>(node.as<views::TapDust>());
        });
    };
    // The zero beforehand shows that the dust found afterwards comes from this tap.
    EXPECT_EQ(dust(), 0);
    tap(world::TransformationUtil::tileCoordsToStage(bare->coords));
    EXPECT_EQ(dust(), 1);
}

// Lays out the mask from each object's data and asks the covered tiles who stands on them. A tile
// names one collider, so if two objects overlapped, the shared tile would fail for at least one of
// them.
TEST_F(VillageJourney, NoTwoSampleObjectsShareATile) {
    start("crowded");
    EXPECT_GE(G::objects->all().size(), 2000u);
    for (const Ref<WorldObject>& object : G::objects->all()) {
        const Value positioning = object->getData()["positioning"];
        // Objects placed in another way have no tile mask to check.
        if (positioning["_type_"] != "positioning_tile")
            continue;
        world::ObjectMask mask(positioning["mask"]);
        mask.setPosition(object->positioning->getTileCoords());
        for (const Ref<world::Tile>& tile : mask.tiles())
            EXPECT_TRUE(tile->collider() == object) << object->getData()["id"] << tile->coords;
    }
}

/// Whether the object stands in the part of the world that the camera shows.
bool inSight(const WorldObject& object) {
    // Measures from the middle of the view, so half its size is the limit: with a width of 1000
    // and the centre at x 2000, objects from 1500 to 2500 count. It is the object's point that is
    // tested, not the extent of its picture.
    const Point at = object.getMapPosition() - G::camera->getCenterPosition();
    return std::abs(at.x) <= G::camera->currentWidth() / 2 && std::abs(at.y) <= G::camera->currentHeight() / 2;
}

TEST_F(VillageJourney, ABuiltVillageMakesTheViewsInSightForItsFirstFrameAndTheOthersInTheFramesAfter) {
    start("crowded");
    // The snapshot must be taken while the village stands, since rebuild() destroys it before
    // building it again from these values.
    const Value state = sandbox::snapshotPlayerState();
    const auto rebuild = [&] {
        G::gameMgr->destroyVillage();
        frame();
        G::gameMgr->initGame({state["objects"], state["available_expansions"], nullptr, nullptr});
    };
    rebuild();
    // Collects the objects whose view is still to be made. Calling it again gives the present
    // state; a stored result does not change as views are made.
    const auto promised = [] {
        std::vector<Ref<WorldObject>> waiting;
        std::ranges::copy_if(G::objects->all(), std::back_inserter(waiting), &WorldObject::isViewPromised);
        return waiting;
    };
    ASSERT_GT(promised().size(), 1000u) << "a crowded village shows a small part of itself";
    // The categories know an object before its view is made.
    EXPECT_TRUE(std::ranges::any_of(promised(), [](const Ref<WorldObject>& object) {
        return !G::categories->getObjectCategories(*object).empty();
    }));

    // Pictures that change before the view is made show once it is: one pushed, then the front one dropped twice.
    const std::vector<Ref<WorldObject>> unmade = promised();
    // An object with exactly one picture keeps the sum simple: 1, plus two pushed, minus one
    // popped, leaves 2.
    const auto pictured = std::ranges::find_if(
        unmade, [](const Ref<WorldObject>& object) { return object->assets && object->assets->all().size() == 1; });
    ASSERT_NE(pictured, unmade.end());
    const Ref<WorldObject> changed = *pictured;
    changed->assets->pushAsset(json::decode(R"({"id": "oak", "animation": "idle"})"));
    changed->assets->pushAsset(json::decode(R"({"id": "oak", "animation": "idle"})"));
    changed->assets->popAsset();
    EXPECT_EQ(changed->assets->all().size(), 2u);
    // getNode() makes the view on the spot, and it must show the pictures as they are now, not as
    // they were when the view was promised.
    EXPECT_EQ(changed->getNode()->renderables().size(), 2u);

    frame();
    std::vector<Ref<WorldObject>> waiting = promised();
    ASSERT_FALSE(waiting.empty()) << "the first frame makes only what it may show";
    for (const Ref<WorldObject>& object : G::objects->all()) {
        if (object->positioning && inSight(*object)) {
            // viewIfMade() looks without making. getNode() would create the missing view and hide
            // the failure.
            EXPECT_TRUE(object->viewIfMade()) << object->toString() << " is in sight but not shown";
        }
    }
    // A use makes a promised view at once.
    EXPECT_TRUE(waiting.back()->getNode());
    EXPECT_FALSE(waiting.back()->isViewPromised());

    frame(12);
    EXPECT_TRUE(promised().empty());
    for (const Ref<WorldObject>& object : G::objects->all()) {
        // Holds in both directions: a positioned object has a view by now, and one without
        // positioning has none.
        EXPECT_EQ(static_cast<bool>(object->viewIfMade()), static_cast<bool>(object->positioning));
    }

    // Torn down with its promises unkept, and built again.
    rebuild();
    // No frame has run since rebuild(), so views are still promised when the village goes. The
    // frames that follow must cope with their objects being gone.
    G::gameMgr->destroyVillage();
    frame(2);
    rebuild();
    frame(12);
    EXPECT_TRUE(promised().empty());
    EXPECT_GE(G::objects->all().size(), 2000u);
}

// Starts a timed macro, restarts in the middle of its wait, and checks that the world and the end
// time are the same before letting it finish.
TEST_F(VillageJourney, AWaitSurvivesARestartUnderItsRingThenEndsAndReports) {
    start();
    const int indicatorsBefore = visibleIndicators();
    moveTo(object("cabin"), 42, 42);
    runMacroOn(object("sapling"), "grow_sapling");
    wait(100s);
    const std::vector<std::string> before = census();
    // The stop time is absolute, so it must come back unchanged. A wait that began anew after the
    // restart would give a later one.
    const std::uint32_t stop =
        G::macros->getScheduleForTarget(object("sapling")->getUId())->getTimeout()->getStopUnixTime();

    restart(200s);
    EXPECT_EQ(census(), before);
    // The sapling is looked up again because the restart has built the village anew.
    const script::UId sapling = object("sapling")->getUId();
    EXPECT_EQ(G::macros->getScheduleForTarget(sapling)->getTimeout()->getStopUnixTime(), stop);
    // The waiting sapling adds no visible indicator at the zoom the game comes back with; its ring
    // is expected once the camera is zoomed out as far as it goes.
    EXPECT_EQ(visibleIndicators(), indicatorsBefore);
    G::camera->setZoom(G::camera->minZoom());
    frame();
    EXPECT_TRUE(object("sapling")->additionalViews.shown().at(0)->getNode()->isVisible());

    wait(300s);
    // A finished schedule is no longer found for its target, and the sapling's picture has become
    // the oak.
    EXPECT_FALSE(G::macros->getScheduleForTarget(sapling));
    EXPECT_EQ(object("sapling")->getClip()->clipData().name(), "oak");
    EXPECT_TRUE(object("sapling")->additionalViews.shown().empty());
    EXPECT_EQ(server().last("macro_start")["initializer_type"], "schedule");
}

// A move must free the old tile as well as take the new one. The second script then replaces the
// rock: the tile is obtained before the rock is destroyed, and the toadstool lands one row up, at
// 44, 43, which the server must also have been told.
TEST_F(VillageJourney, AScriptMovesSpawnsAndDestroysObjects) {
    start();
    const auto rock = object("rock");
    const TileCoords from = rock->positioning->getTileCoords();
    moveTo(rock, 44, 44);
    EXPECT_TRUE(G::getTileByCoords(from)->isEmpty());
    EXPECT_EQ(G::getTile(44, 44)->collider(), rock);

    runOn(rock, R"([{"type": "obtain", "name": "anchor_tile"},
                    {"type": "action", "name": "spawn", "target": "game", "args": [["random_spawns", "toadstool"]]},
                    {"type": "action", "name": "destroy"}])");
    frame(3);
    EXPECT_FALSE(G::objects->getObject(rock->getUId()));
    EXPECT_TRUE(G::getTile(44, 44)->isEmpty());
    EXPECT_EQ(G::getTile(44, 43)->collider()->getData()["id"], "toadstool");
    EXPECT_EQ(server().last("macro_start")["spawns"][0]["row"], 43);
}

// The script stops twice: at the badge, and at the reward dropped on the map. One tap must not
// satisfy both waits.
TEST_F(VillageJourney, TwoWaitsForATapInARowEachNeedTheirOwnAndThenTheObjectIsSold) {
    start();
    const double gold = stock("gold");
    const auto cabin = object("cabin");
    cabin->properties->setValue("sell_price", json::decode(R"([["gold", 100]])"));
    runOn(cabin, R"([{"type": "client", "name": "suspend", "args": [["img", "icons/modifier_charm"]]},
                     {"type": "client", "name": "drop", "args": [["resources", [["gold", 7]]], ["rewards_on_map", []]]},
                     {"type": "action", "name": "sell"}])");
    lookAt(cabin);
    const Ref<vexlin::Node> badge = cabin->additionalViews.shown().at(0)->getNode();
    // The badge's picture lies above its own point, so the tap goes 45 higher. The gold stays the
    // same because the drop still waits for its own tap.
    tap(badge->derivedPosition() - Point{0, 45});
    EXPECT_FALSE(badge->parent());
    EXPECT_EQ(stock("gold"), gold);

    tap(cabin);
    // The second tap collects the 7 that were dropped and lets the sale run for the price of 100
    // set above: 107 together.
    EXPECT_EQ(stock("gold"), gold + 107);
    EXPECT_TRUE(cabin->isDestroyed());
}

// The cabin has 5 charm at 36, 32 and loses it when the fountain moves away, so the bonus follows
// the range and is not kept. The simulation must then name the same 5.
TEST_F(VillageJourney, AFountainsRangeCharmsANeighbourAndItsSimulationSaysSo) {
    start();
    const auto cabin = object("cabin");
    moveTo(cabin, 36, 32);
    EXPECT_EQ(cabin->properties->getValue("charm"), 5);
    moveTo(object("fountain"), 44, 44);
    EXPECT_EQ(cabin->properties->getValue("charm"), 0);
    EXPECT_EQ(object("cottage")->properties->getValue("charm"), 0);

    const views::ModifierData rise = views::MapListenerSim("charm").getModifierData(Value::record());
    EXPECT_EQ(rise.modifierId, "charm");
    EXPECT_EQ(rise.target, views::ModifierData::Target::Subject);
    EXPECT_EQ(rise.valueChange, 5);
}

TEST_F(VillageJourney, AHighlightFadesTheNeighboursAndPutsAllBack) {
    start();
    // The second highlight replaces the first: the cottage returns to the object layer while the
    // fountain is lifted to the move layer at full alpha, with the tulips faded to 0.4.
    views::ObjectHighlight::create(object("cottage"));
    views::ObjectHighlight::create(object("fountain"));
    EXPECT_TRUE(object("cottage")->getNode()->isChildOf(*G::layers->object));
    EXPECT_TRUE(object("fountain")->getNode()->isChildOf(*G::layers->move));
    EXPECT_EQ(object("fountain")->getNode()->alpha(), 1);
    EXPECT_EQ(object("tulips")->getNode()->alpha(), 0.4);

    views::ObjectHighlight::clean();
    EXPECT_EQ(G::layers->move->numChildren(), 0);
    EXPECT_EQ(object("tulips")->getNode()->alpha(), 1);
}

TEST_F(VillageJourney, ALockOpensOnAPropertyAndABoughtPlotKeepsItsTrees) {
    start();
    int changes = 0;
    // The counter shows that the callback runs once for the change, not merely that the lock is
    // open afterwards.
    G::unlockMgr->callWhenLockChange("level_2_plot", owner.get(), [&] { ++changes; });
    EXPECT_FALSE(G::unlockMgr->isUnlocked("level_2_plot"));
    G::property->setValue("level", 2);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(G::unlockMgr->isUnlocked("level_2_plot"));

    // Buying the plot must add objects, and the whole census must survive the restart, so the new
    // trees come from the saved state.
    const std::size_t objectsBefore = census().size();
    G::expansions->unlockExpansion("exp_17");
    const std::vector<std::string> bought = census();
    EXPECT_GT(bought.size(), objectsBefore);
    restart();
    EXPECT_EQ(census(), bought);
    EXPECT_FALSE(G::getTile(50, 30)->isFogged());
}

TEST_F(VillageJourney, AnObjectThatIsNoRecordCostsAReportAndTheRestStands) {
    start();
    const std::vector<std::string> before = census();
    // A clone is changed, so the running game's own state stays as it was.
    const Value state = G::playerState.clone();
    // The size before the push is the index of the bad entry: with 300 objects the 7 becomes
    // object 300, which the report must name.
    const int position = static_cast<int>(state["objects"].size());
    state["objects"].push(7);
    // The altered village is stored after the game has quit and before it launches, so that the
    // next load reads it.
    quit();
    server().saveVillage(json::encode(state));

    launch();
    awaitLoad();
    EXPECT_EQ(census(), before);
    EXPECT_THAT(takeProblems(), Contains(HasSubstr(text::format("object {} of the village", position))));
}

TEST_F(VillageJourney, TenReloadsLeakNothing) {
    start("grown");
    // A running schedule makes the reloads carry timers and indicators as well as plain objects.
    runMacroOn(object("sapling"), "grow_sapling");
    const auto liveAfterReload = [this] {
        reload();
        wait(3s);
        return Object::liveCount();
    };
    // The first reload is not measured, and the second sets the level. Nine more and the compared
    // one make ten, so a leak of a single object per reload would show as 10 too many.
    liveAfterReload();
    const std::size_t level = liveAfterReload();
    for (int i = 0; i < 9; ++i)
        liveAfterReload();
    EXPECT_EQ(liveAfterReload(), level);
}

using VillageScreens = ScreenJourney;
INSTANTIATE_SCREENS(VillageScreens);

TEST_P(VillageScreens, FromNearAndFar) {
    start("grown");
    lookAt(object("fountain"));
    frame(3);
    screenshot("village-near");

    // Gives the far view a waiting sapling and a cabin with its badge, neither of which was
    // started for the near picture.
    runMacroOn(object("sapling"), "grow_sapling");
    G::macros->getScheduleForTarget(object("sapling")->getUId())->getTimeout()->hasten(200);
    runOn(object("cabin"), R"([{"type": "client", "name": "suspend", "args": [["img", "icons/modifier_charm"]]}])");
    G::camera->setZoom(G::camera->minZoom());
    lookAt(object("fountain"));
    frame(3);
    screenshot("village-far");

    G::gameMgr->setGridVisibility(true);
    G::camera->setCenterPosition({0, 2600});
    frame(3);
    screenshot("village-waterfall");
}

} // namespace
} // namespace zanderly
