/*
 * Turns named meta nodes of a clip into spots and matches children to them at random. Nodes that
 * lie close together merge into one spot that gathers their animations. The assignment first
 * proves that everyone can be seated, then fixes one child after another, repeating that proof
 * after each draw.
 */
#include "world/ownerships/AnimationSpot.h"

#include "base/Numbers.h"
#include "platform/Random.h"
#include "vexlin/clips/ClipAnimationData.h"

#include <map>
#include <set>

namespace zanderly::world {

namespace {

constexpr std::string_view kPrefix = "animation_";
constexpr std::string_view kSuffixSeparator = "__";

using SuitableSpots = std::vector<std::vector<std::size_t>>;

/// Seats a child, moving those already seated to other spots of theirs if it must.
bool seat(std::size_t child, const SuitableSpots& suitable, std::map<std::size_t, std::size_t>& childAt,
          std::set<std::size_t>& tried) {
    // With child 0 suited to spots 0 and 1, and child 1 only to 0, child 0 first takes 0. Seating
    // child 1 then sends child 0 on to 1 and frees 0. The tried set admits each spot once per
    // search, which ends the recursion.
    for (const std::size_t spot : suitable[child]) {
        if (tried.insert(spot).second && (!childAt.contains(spot) || seat(childAt[spot], suitable, childAt, tried))) {
            childAt[spot] = child;
            return true;
        }
    }
    return false;
}

bool canSeatAll(const SuitableSpots& suitable) {
    std::map<std::size_t, std::size_t> childAt;
    for (std::size_t child = 0; child < suitable.size(); ++child) {
        std::set<std::size_t> tried;
        if (!seat(child, suitable, childAt, tried))
            return false;
    }
    return true;
}

std::size_t takeAny(std::vector<std::size_t>& spots) {
    // Needs a non-empty list and a random number below 1: 0.7 with three spots gives 2.1, hence
    // index 2.
    const auto drawn = spots.begin() + toInt32(platform::randomNumber() * static_cast<double>(spots.size()));
    const std::size_t spot = *drawn;
    spots.erase(drawn);
    return spot;
}

} // namespace

std::vector<AnimationSpot> AnimationSpot::fromMetaNodes(const std::vector<vexlin::MetaNode>& nodes) {
    std::vector<AnimationSpot> spots;
    for (const vexlin::MetaNode& node : nodes) {
        if (!node.name.starts_with(kPrefix))
            continue;
        std::string_view name = std::string_view(node.name).substr(kPrefix.size());
        // For "animation_fixed_idle_front__2" this leaves "fixed_idle_front", and the first
        // underscore then splits it into kind "fixed" and animation "idle_front".
        name = name.substr(0, name.find(kSuffixSeparator));
        const std::size_t kindEnd = name.find('_');
        if (kindEnd == std::string_view::npos)
            continue;
        const Point at{node.x, node.y};
        const auto near = std::ranges::find_if(spots, [at](const AnimationSpot& spot) { return spot.isNear(at); });
        // A spot stays where its first node lies. With nodes at x 100, 112 and 124 and equal y,
        // the second joins the first, but the third is 24 away and opens a new spot.
        AnimationSpot& spot = near != spots.end() ? *near : spots.emplace_back(at);
        spot.addAnimation(name.substr(0, kindEnd), name.substr(kindEnd + 1));
    }
    return spots;
}

bool AnimationSpot::isNear(Point point) const {
    return std::abs(point.x - _position.x) <= SPOT_RANGE && std::abs(point.y - _position.y) <= SPOT_RANGE;
}

bool AnimationSpot::canDisplayAnimation(std::string_view kind, std::string_view name) const {
    return std::ranges::any_of(_animations,
                               [&](const auto& entry) { return entry.first == kind && entry.second == name; });
}

std::optional<std::vector<std::size_t>> assignSpots(SuitableSpots suitableSpots) {
    if (!canSeatAll(suitableSpots))
        return std::nullopt;
    // Each child in turn draws until the rest can still be seated, so no choice is ever taken back.
    std::vector<std::size_t> chosen;
    for (std::vector<std::size_t>& spots : suitableSpots) {
        // Drawn from a copy, because the child's own list is narrowed to the one spot under test.
        // Some candidate must pass, since the lists could all be seated before this child's turn,
        // so the copy cannot run dry.
        std::vector<std::size_t> candidates = spots;
        do
            spots = {takeAny(candidates)};
        while (!canSeatAll(suitableSpots));
        chosen.push_back(spots.front());
    }
    return chosen;
}

} // namespace zanderly::world
