#pragma once

#include "platform/tween/Animation.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <string_view>
#include <vector>

namespace zanderly::platform {

/// Where a property goes: a plain number is its end value. See also `by` and `from`.
struct TweenGoal {
    enum class Kind { To, By, From };

    constexpr TweenGoal(double goal, Kind how = Kind::To) : value(goal), kind(how) {}

    double value;
    Kind kind;
};

/// Ends this far from the value that the property has at the first update.
constexpr TweenGoal by(double offset) {
    return {offset, TweenGoal::Kind::By};
}

/// Starts here, and ends at the value that the property has at the first update.
constexpr TweenGoal from(double start) {
    return {start, TweenGoal::Kind::From};
}

/// Moves properties of its target, which is also its owner. It computes in reals of its own, so a setter that rounds
/// does not slow it. Make one with `tween`.
class Tween final : public Animation {
public:
    struct Property {
        /// A literal. A tween that begins takes the property of this name from the target's other running tweens.
        std::string_view name;
        std::function<double()> get;
        std::function<void(double)> set;
        /// One goal, or the points of a smooth curve that ends at the last.
        std::vector<TweenGoal> goals;
    };

    using Animation::Animation;

    void add(Property property) { _tracks.push_back({std::move(property)}); }
    void setEase(Ease ease) { _ease = ease; }
    /// Every second run plays backwards.
    void setYoyo(bool yoyo) { _yoyo = yoyo; }

private:
    struct Track {
        Property property;
        std::vector<double> points;
        bool taken = false;
    };

    void begin() override;
    void render(double time, int run) override;
    void giveWayTo(const Tween& newer);

    std::vector<Track> _tracks;
    Ease _ease = Ease::quadOut();
    bool _yoyo = false;
};

} // namespace zanderly::platform
