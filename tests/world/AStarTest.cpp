/*
 * Checks the path search and its heap by exact results. Whole node lists are compared, which also
 * settles the choice among equally short routes, and the heap is run side by side with a sorted
 * set that serves as its model.
 */
#include "world/paths/AStar.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace zanderly::world {
namespace {

using Nodes = std::vector<PathfinderNode>;

// Both corners are included: {0, 0} to {71, 71} opens 72 by 72 nodes.
void open(Grid& grid, PathfinderNode first, PathfinderNode last) {
    for (int x = first.x; x <= last.x; ++x) {
        for (int y = first.y; y <= last.y; ++y) {
            grid.markInside({x, y}, true);
            grid.openSides({x, y});
        }
    }
}

TEST(FibonacciHeapTest, PopsEqualValuesInOrderOfInsertion) {
    FibonacciHeap heap(3);
    heap.insert(0, 5);
    heap.insert(1, 3);
    heap.insert(2, 3);
    for (const std::size_t item : {1, 2, 0})
        EXPECT_EQ(heap.popMin(), item);
    EXPECT_FALSE(heap.popMin());
}

TEST(FibonacciHeapTest, AgreesWithASortedSet) {
    constexpr std::size_t kItems = 4000;
    std::mt19937 random(3);
    FibonacciHeap heap(kItems);
    std::set<std::pair<double, std::size_t>> sorted;
    for (int step = 0; step < 40'000; ++step) {
        const std::size_t item = random() % kItems;
        const double value = heap.getValue(item);
        if (random() % 5 == 0 && !sorted.empty()) {
            const std::size_t popped = heap.popMin().value();
            // Only the value is compared with the set's first entry, as the set orders equal
            // values by item and the heap by insertion.
            ASSERT_EQ(heap.getValue(popped), sorted.begin()->first);
            ASSERT_EQ(sorted.erase({heap.getValue(popped), popped}), 1u);
            continue;
        }
        // The erase succeeds just when the item is still in the heap, and then its value may only
        // go down; otherwise the item is inserted.
        if (sorted.erase({value, item}))
            heap.decreaseValue(item, value - static_cast<double>(random() % 50));
        else
            heap.insert(item, static_cast<double>(random() % 500));
        sorted.emplace(heap.getValue(item), item);
    }
}

TEST(AStarTest, TakesTheDiagonalsFirstInAnOpenField) {
    Grid grid;
    open(grid, {0, 0}, {71, 71});
    AStar search;
    // From {0, 0} to {5, 2} takes two diagonals, then three straight steps.
    for (const Nodes& path : {Nodes{{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}, Nodes{{2, 2}, {1, 1}, {0, 0}}})
        EXPECT_EQ(search.findPath(grid, path.front(), path.back(), Nodes{path.back()}), path);
}

TEST(AStarTest, FollowsAWalkwayIntoAnOpenAreaAndForgetsAFailedSearch) {
    Grid grid;
    open(grid, {10, 5}, {19, 14});
    grid.setWalkTo({8, 10}, Grid::kEast, true);
    grid.setWalkTo({9, 10}, Grid::kEast, true);
    AStar search;
    // {40, 40} was never opened. The same search object is used again, so remains of this failure
    // would spoil the next path.
    EXPECT_EQ(search.findPath(grid, {8, 10}, {40, 40}, Nodes{{40, 40}}), Nodes{});
    EXPECT_EQ(search.findPath(grid, {8, 10}, {14, 8}, Nodes{{14, 8}}),
              (Nodes{{8, 10}, {9, 10}, {10, 10}, {11, 9}, {12, 8}, {13, 8}, {14, 8}}));
}

} // namespace
} // namespace zanderly::world
