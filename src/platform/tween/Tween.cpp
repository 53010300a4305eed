/*
 * Moves properties along straight lines or smooth curves. `begin` reads the current values, fixes
 * the points of each track and takes contested properties from the owner's other running tweens.
 * `render` then eases the time and passes a value to the setter of each track that hasn't been
 * taken.
 */
#include "platform/tween/Tween.h"

#include "base/Numbers.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace zanderly::platform {
namespace {

std::vector<double> pointsOf(const Tween::Property& property) {
    const double current = property.get();
    // A lone `From` swaps the ends: with 10 as the current value, `from(0)` gives the points 0 and
    // 10.
    if (property.goals.size() == 1 && property.goals.front().kind == TweenGoal::Kind::From)
        return {property.goals.front().value, current};
    std::vector<double> points{current};
    // Offsets count from the current value, not from the previous point: at 10, offsets 5 and 20
    // give 10, 15, 30.
    for (const TweenGoal goal : property.goals)
        points.push_back(goal.kind == TweenGoal::Kind::By ? current + goal.value : goal.value);
    return points;
}

/// At the ends the slope is that of a parabola, so three points give one clean arc.
double slopeAt(const std::vector<double>& points, std::size_t i) {
    // Needs at least three points, so that the neighbour is an inner one; `valueAt` handles
    // shorter lists before it gets here. For 0, 10, 40 the slopes are 0, 20 and 40.
    if (i == 0)
        return 2 * (points[1] - points[0]) - slopeAt(points, 1);
    if (i + 1 == points.size())
        return 2 * (points[i] - points[i - 1]) - slopeAt(points, i - 1);
    return (points[i + 1] - points[i - 1]) / 2;
}

double valueAt(const std::vector<double>& points, double progress) {
    if (progress == 1)
        return points.back();
    if (points.size() <= 2)
        return points.front() + (points.back() - points.front()) * progress;

    const double segments = static_cast<double>(points.size() - 1);
    // Eases may leave the range 0 to 1. Clamping only the segment lets `t` run past its ends,
    // which extends the curve there.
    const std::size_t i = toUint32(std::clamp(progress * segments, 0.0, segments - 1));
    const double t = progress * segments - static_cast<double>(i);
    const double rise = points[i + 1] - points[i];
    const double bend = (1 - t) * (slopeAt(points, i) - rise) - t * (slopeAt(points, i + 1) - rise);
    // For 0, 10, 40 at progress 0.25, `t` is 0.5, the rise 10 and the bend -10, which gives 5 -
    // 2.5 = 2.5.
    return points[i] + t * rise + t * (1 - t) * bend;
}

} // namespace

void Tween::begin() {
    for (Track& track : _tracks) {
        track.taken = false;
        // Points from an earlier run are kept, so a restart begins at the same values wherever the
        // property stands now.
        if (track.points.empty())
            track.points = pointsOf(track.property);
    }
    const auto isRival = [this](const Ref<Animation>& animation) {
        const Ref<Tween> other = animation.as<Tween>();
        if (!other || other == this || !other->isRunning() || other->_owner.get() != _owner.get())
            return false;
        return std::ranges::any_of(other->_tracks, [this](const Track& theirs) {
            return std::ranges::any_of(_tracks,
                                       [&](const Track& ours) { return ours.property.name == theirs.property.name; });
        });
    };
    // Most tweens start with no rival for their properties, as those of a repeating timeline do, and then nothing is
    // collected.
    if (!tweens().anyOf(*_owner, isRival))
        return;
    for (const Ref<Animation>& animation : tweens().animationsOf(*_owner))
        if (const Ref<Tween> other = animation.as<Tween>(); other && other != this && other->isRunning())
            other->giveWayTo(*this);
}

void Tween::giveWayTo(const Tween& newer) {
    // A tween without tracks has nothing to lose, so it plays on.
    bool anyLeft = _tracks.empty();
    for (Track& track : _tracks) {
        for (const Track& wanted : newer._tracks)
            track.taken = track.taken || wanted.property.name == track.property.name;
        anyLeft = anyLeft || !track.taken;
    }
    if (!anyLeft)
        abandon();
}

void Tween::render(double time, int run) {
    const double share = duration() > 0 ? time / duration() : 1;
    // The time is mirrored before easing, so an odd run retraces the same path: a share of 0.25 is
    // eased as 0.75.
    const double progress = _ease(_yoyo && run % 2 == 1 ? 1 - share : share);
    for (const Track& track : _tracks)
        if (!track.taken && !track.points.empty())
            track.property.set(valueAt(track.points, progress));
}

} // namespace zanderly::platform
