#pragma once

#include "base/Geometry.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zanderly::vexlin {
class Clip;
}

namespace zanderly::world {

/// A place on a holder's clip where an object that it owns can stand, and what that may play there.
struct AnimationSpot {
    Point position;
    std::set<std::string> fixed{};
    std::set<std::string> random{};
};

/// From the meta nodes named "animation_fixed_…" and "animation_random_…". Those close together make one spot.
std::vector<AnimationSpot> readSpots(const vexlin::Clip& clip);

/// For each child, the spots at which it could stand.
using SpotChoices = std::vector<std::vector<std::size_t>>;

/// A spot of its own for every child, drawn at random; nothing if there is no way to seat them all.
std::optional<std::vector<std::size_t>> assignSpots(SpotChoices choices, std::size_t spotCount);

} // namespace zanderly::world
