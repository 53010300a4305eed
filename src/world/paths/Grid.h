#pragma once

#include "world/tiles/TileCoords.h"

#include <array>

namespace zanderly::world {

/// A corner of the tile grid, or a step between corners: x counts columns and y rows. Corner (x, y) is the top left
/// one of the tile at column x and row y.
struct PathfinderNode {
    int x = 0;
    int y = 0;

    constexpr PathfinderNode operator+(PathfinderNode step) const { return {x + step.x, y + step.y}; }
    constexpr PathfinderNode operator-() const { return {-x, -y}; }
    bool operator==(const PathfinderNode&) const = default;
};

/// Which of the sides and diagonals of the tiles can be walked. All are closed at first.
class Grid {
public:
    static constexpr int kColumns = kMapColumns + 1;
    static constexpr int kRows = kMapRows + 1;
    static constexpr std::size_t kNodeCount = std::size_t{kColumns} * kRows;

    static constexpr PathfinderNode kEast{1, 0};
    static constexpr PathfinderNode kSouth{0, 1};
    static constexpr PathfinderNode kSouthEast{1, 1};
    static constexpr PathfinderNode kSouthWest{-1, 1};

    static constexpr bool contains(PathfinderNode node) {
        return node.x >= 0 && node.x < kColumns && node.y >= 0 && node.y < kRows;
    }
    static constexpr std::size_t indexOf(PathfinderNode node) {
        return static_cast<std::size_t>(node.x) * kRows + static_cast<std::size_t>(node.y);
    }
    static constexpr PathfinderNode nodeAt(std::size_t index) {
        return {static_cast<int>(index / kRows), static_cast<int>(index % kRows)};
    }

    bool canWalkTo(PathfinderNode from, PathfinderNode step) const { return _open[indexOf(from)] & bitOf(step); }

    /// Opens or closes the segment from a corner to its neighbour, both ways.
    void setWalkTo(PathfinderNode from, PathfinderNode step, bool open) {
        setBit(from, step, open);
        setBit(from + step, -step, open);
    }

    /// Both diagonals of the tile whose top left corner is given.
    void markInside(PathfinderNode corner, bool open) {
        setWalkTo(corner, kSouthEast, open);
        setWalkTo(corner + kEast, kSouthWest, open);
    }

    void openSides(PathfinderNode corner) {
        setWalkTo(corner, kEast, true);
        setWalkTo(corner, kSouth, true);
        setWalkTo(corner + kEast, kSouth, true);
        setWalkTo(corner + kSouth, kEast, true);
    }

    void blockAll() { _open.fill(0); }

private:
    static constexpr unsigned bitOf(PathfinderNode step) { return 1u << ((step.x + 1) * 3 + step.y + 1); }

    void setBit(PathfinderNode from, PathfinderNode step, bool open) {
        std::uint16_t& bits = _open.at(indexOf(from));
        bits = static_cast<std::uint16_t>(open ? bits | bitOf(step) : bits & ~bitOf(step));
    }

    std::array<std::uint16_t, kNodeCount> _open{};
};

} // namespace zanderly::world
