/*
 * Finds the places on a clip where owned objects can stand, and gives each child one of its own.
 * `readSpots` gathers the clip's meta nodes into spots. `assignSpots` shuffles each child's
 * choices, and `Seating` then matches children to spots, so chance picks among the solutions but
 * never decides whether one is found.
 */
#include "world/objects/AnimationSpots.h"

#include "shell/RandomUtil.h"
#include "vexlin/clips/Clip.h"

#include <algorithm>
#include <cmath>

namespace zanderly::world {
namespace {

constexpr double SPOT_RANGE = 15;
constexpr std::string_view kFixedPrefix = "animation_fixed_";
constexpr std::string_view kRandomPrefix = "animation_random_";

/// Seats children one by one, moving earlier ones aside where it must, so that it never takes more than a moment.
class Seating {
public:
    Seating(SpotChoices choices, std::size_t spotCount) : _choices(std::move(choices)), _childAt(spotCount) {}

    std::optional<std::vector<std::size_t>> solve() {
        // Each child starts with a fresh `tried`, since a spot that was no help to one may be free
        // to move for the next.
        for (std::size_t child = 0; child < _choices.size(); ++child)
            if (std::vector<bool> tried(_childAt.size()); !seat(child, tried))
                return std::nullopt;
        // Turns the spot-to-child table round. Every child is seated by now, so each element gets
        // written; without children the result is an empty list, not a failure.
        std::vector<std::size_t> spots(_choices.size());
        for (std::size_t spot = 0; spot < _childAt.size(); ++spot)
            if (_childAt[spot])
                spots[*_childAt[spot]] = spot;
        return spots;
    }

private:
    // Takes a free spot, or one whose child can be seated elsewhere. If child 0 sits at spot 0 but
    // may also use spot 1, and child 1 may only use spot 0, child 0 moves to 1. Seats change only
    // on success, so a failed search leaves them as they were.
    bool seat(std::size_t child, std::vector<bool>& tried) {
        for (const std::size_t spot : _choices[child]) {
            if (tried[spot])
                continue;
            // Marked before the recursion, or two children could push each other back and forth
            // without end.
            tried[spot] = true;
            if (!_childAt[spot] || seat(*_childAt[spot], tried)) {
                _childAt[spot] = child;
                return true;
            }
        }
        return false;
    }

    SpotChoices _choices;
    std::vector<std::optional<std::size_t>> _childAt;
};

} // namespace

std::vector<AnimationSpot> readSpots(const vexlin::Clip& clip) {
    std::vector<AnimationSpot> spots;
    for (int index = 0; index < clip.numMetaNodes(); ++index) {
        const vexlin::MetaNode& anchor = clip.getMetaNode(index);
        // What follows a double underscore is dropped: "animation_fixed_sit__2" gives "sit".
        // Without one the whole name stays.
        const std::string name = anchor.name.substr(0, anchor.name.find("__"));
        const bool isFixed = name.starts_with(kFixedPrefix);
        if (!isFixed && !name.starts_with(kRandomPrefix))
            continue;
        // Distance is measured to the node that founded the spot. With x at 0, 12 and 24 and equal
        // y, the second joins the first and the third founds a new spot.
        auto spot = std::ranges::find_if(spots, [&anchor](const AnimationSpot& each) {
            return std::abs(each.position.x - anchor.x) <= SPOT_RANGE && std::abs(each.position.y - anchor.y) <= SPOT_RANGE;
        });
        if (spot == spots.end())
            spot = spots.insert(spot, {{anchor.x, anchor.y}});
        (isFixed ? spot->fixed : spot->random).insert(name.substr((isFixed ? kFixedPrefix : kRandomPrefix).size()));
    }
    return spots;
}

std::optional<std::vector<std::size_t>> assignSpots(SpotChoices choices, std::size_t spotCount) {
    // The signed index makes an empty list skip the loop; an unsigned size minus 1 would wrap
    // round.
    for (std::vector<std::size_t>& spots : choices)
        for (int last = static_cast<int>(spots.size()) - 1; last > 0; --last)
            std::iter_swap(spots.begin() + last, spots.begin() + shell::RandomUtil::getRandomNumber(0, last));
    return Seating(std::move(choices), spotCount).solve();
}

} // namespace zanderly::world
