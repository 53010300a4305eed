/*
 * Reads a recipe of named movements and works out the pose that they give at one frame. Reading
 * looks each name up in a fixed table and stores its position there with an amount. Posing turns
 * the frame into a moment within a beat, then runs the stored movements on one matrix in recipe
 * order, between a shift of the pivot to zero and a shift back. The order of the recipe's fields
 * therefore matters where turns, shifts and scales mix.
 */
#include "sandbox/pack/art/Motion.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "sandbox/pack/paint/Formula.h"

#include <algorithm>
#include <cmath>

namespace zanderly::pack {

namespace {

/// A moment within one beat.
struct Beat {
    /// From 0 to just short of 1, so that the next beat joins on.
    double cycle;
    /// From 0 at the first frame to 1 at the last.
    double progress;

    // Whole numbers of `times` bring it back to 0 where beats join.
    double wave(double times = 1) const { return std::sin(2 * kPi * times * cycle); }
    // Climbs from 0 to 1 at mid-beat and falls back, without the negative half that a wave has.
    double arch() const { return std::sin(kPi * cycle); }
};

struct Kind {
    std::string_view name;
    double usualAmount;
    void (*apply)(Pose& pose, Beat beat, double amount);
};

void enlarge(Pose& pose, double factor) {
    pose.matrix.scale(factor, factor);
}

// The height serves as degrees too: 5 tilts by up to 5 degrees and shifts by up to 5 units. The
// tilt swings once each way in a beat while the shift peaks twice, once for each step.
void walk(Pose& pose, Beat beat, double height) {
    pose.matrix.rotate(toRadians(height) * beat.wave()).translate(0, -height * std::abs(beat.wave()));
}

/// Rises from 0, overshoots and settles at 1.
void pop(Pose& pose, Beat beat, double overshoot) {
    // Runs from -1 to 0, which makes the scale exactly 0 at the first frame and 1 at the last.
    // With 1.7 it peaks near 1.1 at a progress of about 0.58.
    const double left = beat.progress - 1;
    enlarge(pose, 1 + (overshoot + 1) * left * left * left + overshoot * left * left);
}

// Amounts are units, degrees or shares, depending on the entry. Alpha is multiplied rather than
// set, so that several fades combine.
constexpr Kind kKinds[] = {
    {"none", 0, [](Pose&, Beat, double) {}},
    {"bob", 4, [](Pose& p, Beat b, double units) { p.matrix.translate(0, -units * b.wave()); }},
    {"hop", 14, [](Pose& p, Beat b, double units) { p.matrix.translate(0, -units * b.arch()); }},
    {"shake", 3, [](Pose& p, Beat b, double units) { p.matrix.translate(units * b.wave(4), 0); }},
    {"lunge", 16, [](Pose& p, Beat b, double units) { p.matrix.translate(units * std::pow(b.arch(), 4), 0); }},
    {"walk", 5, walk},
    {"sway", 3, [](Pose& p, Beat b, double degrees) { p.matrix.rotate(toRadians(degrees) * b.wave()); }},
    {"nod", -16, [](Pose& p, Beat b, double degrees) { p.matrix.rotate(toRadians(degrees) * b.arch()); }},
    {"spin", 360, [](Pose& p, Beat b, double degrees) { p.matrix.rotate(toRadians(degrees) * b.cycle); }},
    {"lean", 80, [](Pose& p, Beat, double degrees) { p.matrix.rotate(toRadians(degrees)); }},
    {"squash", 0.03, [](Pose& p, Beat b, double by) { p.matrix.scale(1 + by * b.wave(), 1 - by * b.wave()); }},
    {"pulse", 0.08, [](Pose& p, Beat b, double by) { enlarge(p, 1 + by * b.wave()); }},
    {"grow", 1, [](Pose& p, Beat b, double by) { enlarge(p, 1 + by * b.progress); }},
    {"pop", 1.7, pop},
    {"turn", 180,
     [](Pose& p, Beat b, double degrees) { p.matrix.scale(std::cos(toRadians(degrees) * b.progress), 1); }},
    {"mirror", 1, [](Pose& p, Beat, double) { p.matrix.scale(-1, 1); }},
    {"fade", 1, [](Pose& p, Beat b, double by) { p.alpha *= 1 - by * b.progress * b.progress; }},
    {"appear", 1, [](Pose& p, Beat b, double by) { p.alpha *= 1 - by * (1 - b.progress); }},
    {"twinkle", 1, [](Pose& p, Beat b, double by) { p.alpha *= 1 - by * (1 - b.arch()); }},
};

} // namespace

Motion::Motion(const Node& recipe, Point pivot) : _pivot(pivot) {
    if (recipe.isScalar())
        add(recipe, recipe.scalar.text(), nullptr);
    for (const Node& field : recipe.children) {
        if (field.key == "move")
            _travel = Formula().point(field);
        else if (field.key == "beats")
            _beats = Formula().number(field);
        else if (field.key == "phase")
            _phase = Formula().number(field);
        else
            add(field, field.key, field.scalar.isNull() ? nullptr : &field);
    }
}

void Motion::add(const Node& where, std::string_view name, const Node* amount) {
    const Kind* kind = std::ranges::find(kKinds, name, &Kind::name);
    if (kind == std::end(kKinds))
        where.refuse(text::format("'{}' is not a motion", name));
    // "none" is a valid name but is not stored, so that it does not count as moving.
    if (kind->name != "none")
        _movements.push_back(
            {static_cast<std::size_t>(kind - kKinds), amount ? Formula().number(*amount) : kind->usualAmount});
}

Pose Motion::at(int frame, int frameCount) const {
    const double framesToABeat = frameCount / _beats;
    // With 12 frames and 2 beats, a beat has 6 frames: frame 7 is at 1/6 of the second beat, and
    // its progress is 1/5.
    const double cycle = std::fmod(frame / framesToABeat + _phase, 1);
    // The inner bound avoids dividing by zero when a beat is one frame long; the outer one holds
    // progress at 1 when a beat is not a whole number of frames.
    const Beat beat{cycle, std::min(1.0, cycle * framesToABeat / std::max(1.0, framesToABeat - 1))};

    Pose pose;
    pose.matrix.translate(-_pivot.x, -_pivot.y);
    for (const Movement& movement : _movements)
        kKinds[movement.kind].apply(pose, beat, movement.amount);
    // Travel is added after the movements, so they neither turn nor scale it, and it starts over
    // with each beat.
    const Point back = _pivot + _travel * beat.progress;
    pose.matrix.translate(back.x, back.y);
    return pose;
}

} // namespace zanderly::pack
