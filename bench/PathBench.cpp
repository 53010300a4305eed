#include "world/paths/AStar.h"

#include <benchmark/benchmark.h>

#include <random>

namespace zanderly::world {
namespace {

/// A map of which one third is covered by buildings of three by three tiles, which may stand wall to wall.
Grid builtUpMap() {
    std::mt19937 random(5);
    Grid grid;
    for (int x = 0; x < kMapColumns; x += 3) {
        for (int y = 0; y < kMapRows; y += 3) {
            const bool isCorner = std::abs(x - y) == kMapColumns - 3;
            if (random() % 3 == 0 && !isCorner)
                continue;
            for (int cell = 0; cell < 9; ++cell) {
                grid.markInside({x + cell / 3, y + cell % 3}, true);
                grid.openSides({x + cell / 3, y + cell % 3});
            }
        }
    }
    return grid;
}

void pathAcross(benchmark::State& state) {
    const Grid grid = builtUpMap();
    const PathfinderNode start{kMapColumns, 0};
    const PathfinderNode goal{0, kMapRows};
    AStar search;
    for ([[maybe_unused]] auto iteration : state)
        if (search.findPath(grid, start, goal, {&goal, 1}).empty())
            state.SkipWithError("There is no path");
}

BENCHMARK(pathAcross)->Name("path/across")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zanderly::world
