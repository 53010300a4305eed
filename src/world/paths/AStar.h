#pragma once

#include "world/paths/FibonacciHeap.h"
#include "world/paths/Grid.h"

#include <span>

namespace zanderly::world {

/// A weighted A* search over the corner grid. The estimate counts twice, so it heads for the target and explores
/// little, at the price of paths that are not always the shortest.
class AStar {
public:
    /// The corners from `start` to whichever of `ends` is reached first, steering for `target`; empty if none can be.
    std::vector<PathfinderNode> findPath(const Grid& grid, PathfinderNode start, PathfinderNode target,
                                         std::span<const PathfinderNode> ends);

private:
    enum class State : std::uint8_t { Unseen, Open, Closed };

    struct Visit {
        /// The cost from the start.
        double g = 0;
        std::size_t parent = 0;
        State state = State::Unseen;
        bool endNode = false;
    };

    std::optional<std::size_t> search(const Grid& grid, std::size_t start, PathfinderNode target);
    void expand(const Grid& grid, std::size_t current, PathfinderNode target);
    void cleanup();

    FibonacciHeap _openHeap{Grid::kNodeCount};
    std::vector<Visit> _visits = std::vector<Visit>(Grid::kNodeCount);
    std::vector<std::size_t> _touched;
};

} // namespace zanderly::world
