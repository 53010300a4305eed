/*
 * Measures moving a placement ghost from tile to tile through a village whose empty tiles were
 * first filled with path pieces. Filling the map, starting the placement and running the first
 * frames all happen before the loop, so only the ghost's move and its announcement are timed.
 */
#include "interaction/placement/Placeable.h"
#include "interaction/placement/Placement.h"
#include "link/Content.h"
#include "script/UId.h"
#include "shell/G.h"
#include "support/TestGame.h"
#include "world/objects/WorldObject.h"
#include "world/tiles/Tile.h"
#include "world/tiles/TileMap.h"
#include "world/tiles/TransformationUtil.h"

#include <benchmark/benchmark.h>

namespace zanderly {
namespace {

constexpr int kFramesToLoadClips = 10;

void layOnEveryFreeTile(const Value& piece) {
    for (const Ref<world::Tile>& tile : world::TileMap::current()->tiles()) {
        if (!tile->isEmpty())
            continue;
        // Each tile needs its own deep copy, because the uid, macros and position are written into
        // it; the piece itself is later handed to the placement.
        const Value record = piece.clone();
        record.set("uid", script::UId::newFree().getRaw());
        record.set("macros", Value::list());
        record["positioning"].set("col", tile->coords.column);
        record["positioning"].set("row", tile->coords.row);
        const auto object = world::WorldObject::createWorldObject(record);
        object->markDirty(world::DirtySource::Positioning);
        object->sync();
    }
}

/// One step of a path piece to the next tile, through a crowded village whose every gap is a path.
void drag(benchmark::State& state) {
    TestPlatform platform(TestGame::withSamples({.size = {1920, 1080}}));
    TestGame game(platform);
    game.start("crowded");
    const Value path = G::cnt->getData("template_objects", "gravel_path");
    layOnEveryFreeTile(path);
    G::placement->startPlace(path, nullptr);
    platform.frame(kFramesToLoadClips);

    // Fetched after the placement has started and held throughout the loop, which neither ends nor
    // restarts it.
    interaction::Placeable& ghost = *G::placement->getPlaceable();
    int column = 0;
    for (auto _ : state) {
        const Point before = ghost.getPosition();
        // The first step goes to column 1; after column kMapColumns - 1 the ghost jumps back to 0
        // along the same row, so it stays on the map however many iterations run.
        column = (column + 1) % world::kMapColumns;
        ghost.setPosition(world::TransformationUtil::tileCoordsToWorld({.column = column, .row = 46}));
        ghost.announceMove(before);
    }
}

BENCHMARK(drag)->Name("placement/drag")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zanderly
