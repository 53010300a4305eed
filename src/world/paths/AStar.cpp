/*
 * Finds a path between grid corners by expanding the open node with the lowest estimated total
 * until a node marked as an end comes up. The target only steers the estimate; the marks decide
 * where the search stops. Visit records and heap are kept between searches, so findPath must clean
 * up after each one, whether it succeeded or not.
 */
#include "world/paths/AStar.h"

#include <algorithm>
#include <cstdlib>
#include <numbers>

namespace zanderly::world {
namespace {

constexpr double STRAIGHT_COST = 1;
constexpr double DIAGONAL_COST = std::numbers::sqrt2;
constexpr double kEstimateWeight = 2;

/// Column by column; with the heap's tie-breaking, this order picks among equal paths.
constexpr PathfinderNode kSteps[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

// The cost on an empty grid: from (0, 0) to (5, 3) it takes 3 diagonal and 2 straight steps, about
// 6.24.
double octileDistance(PathfinderNode from, PathfinderNode to) {
    const int dx = std::abs(from.x - to.x);
    const int dy = std::abs(from.y - to.y);
    const int diagonal = std::min(dx, dy);
    return DIAGONAL_COST * diagonal + STRAIGHT_COST * (dx + dy - 2 * diagonal);
}

} // namespace

std::vector<PathfinderNode> AStar::findPath(const Grid& grid, PathfinderNode start, PathfinderNode target,
                                            std::span<const PathfinderNode> ends) {
    for (const PathfinderNode end : ends)
        _visits[_touched.emplace_back(Grid::indexOf(end))].endNode = true;
    // The start never passes through the open state in expand, so it is noted here for cleanup to
    // reset.
    const std::size_t first = _touched.emplace_back(Grid::indexOf(start));

    std::vector<PathfinderNode> path;
    if (const auto reached = search(grid, first, target)) {
        // Parents lead from the end back to the start, hence the reversal. If the start is itself
        // an end, the path is that one corner.
        for (std::size_t index = *reached; index != first; index = _visits[index].parent)
            path.push_back(Grid::nodeAt(index));
        path.push_back(start);
        std::reverse(path.begin(), path.end());
    }
    cleanup();
    return path;
}

std::optional<std::size_t> AStar::search(const Grid& grid, std::size_t start, PathfinderNode target) {
    std::optional<std::size_t> current = start;
    while (current && !_visits[*current].endNode) {
        _visits[*current].state = State::Closed;
        expand(grid, *current, target);
        current = _openHeap.popMin();
    }
    return current;
}

void AStar::expand(const Grid& grid, std::size_t current, PathfinderNode target) {
    const PathfinderNode from = Grid::nodeAt(current);
    for (const PathfinderNode step : kSteps) {
        if (!grid.canWalkTo(from, step))
            continue;
        const std::size_t index = Grid::indexOf(from + step);
        Visit& visit = _visits[index];
        // A closed node keeps its cost and parent, even if a cheaper way to it turns up later.
        if (visit.state == State::Closed)
            continue;

        const double g = _visits[current].g + (step.x == 0 || step.y == 0 ? STRAIGHT_COST : DIAGONAL_COST);
        const double f = g + kEstimateWeight * octileDistance(from + step, target);
        if (visit.state == State::Unseen) {
            visit.state = State::Open;
            _touched.push_back(index);
            _openHeap.insert(index, f);
        } else if (_openHeap.getValue(index) > f) {
            _openHeap.decreaseValue(index, f);
        } else {
            continue;
        }
        visit.g = g;
        visit.parent = current;
    }
}

void AStar::cleanup() {
    // The heap can still hold open nodes when an end is reached early. Resetting just the touched
    // records spares a pass over the whole grid.
    _openHeap.clean();
    for (const std::size_t index : _touched)
        _visits[index] = {};
    _touched.clear();
}

} // namespace zanderly::world
