#pragma once

#include "base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace zanderly::vexlin {
struct MetaNode;
}

namespace zanderly::world {

/// A place on a holder's clip where an object that it holds can stand, and what that may play there.
class AnimationSpot {
public:
    /// For a child that keeps its animation, and for one that may play any that it has.
    static constexpr std::string_view FIXED = "fixed";
    static constexpr std::string_view RANDOM = "random";
    /// Meta nodes that lie this near in both x and y mark the same spot.
    static constexpr double SPOT_RANGE = 15;

    /// Reads the meta nodes named "animation_<kind>_<animation>", perhaps followed by "__" and anything.
    static std::vector<AnimationSpot> fromMetaNodes(const std::vector<vexlin::MetaNode>& nodes);

    explicit AnimationSpot(Point position) : _position(position) {}

    Point getPosition() const { return _position; }
    bool isNear(Point point) const;
    void addAnimation(std::string_view kind, std::string_view name) { _animations.emplace_back(kind, name); }
    bool canDisplayAnimation(std::string_view kind, std::string_view name) const;

private:
    Point _position;
    std::vector<std::pair<std::string, std::string>> _animations;
};

/// Draws a spot of its own for every child, given the spots that suit each. None if there is no way to seat them all.
std::optional<std::vector<std::size_t>> assignSpots(std::vector<std::vector<std::size_t>> suitableSpots);

} // namespace zanderly::world
