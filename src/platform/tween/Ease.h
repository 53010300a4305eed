/*
 * Describes an easing curve as a small value: a shape, the side it is applied to, and up to two
 * parameters. The named functions are the only way to make one, as the constructor is private. The
 * call operator then maps a share of the time to progress by way of `easeIn`.
 */
#pragma once

namespace zanderly::platform {

/// How a tween's progress follows its time: `Ease::quintOut()`, `Ease::elasticOut(1.2, 0.4)`.
class Ease {
public:
    static constexpr double kOvershoot = 1.70158;

    // A power of 1 returns the share itself.
    static constexpr Ease linear() { return {Shape::Power, Side::In, 1}; }
    static constexpr Ease quadOut() { return {Shape::Power, Side::Out, 2}; }
    // Each half is the curve at half size: a share of 0.25 gives 0.125, and 0.75 gives 0.875.
    static constexpr Ease quadInOut() { return {Shape::Power, Side::Both, 2}; }
    static constexpr Ease cubicIn() { return {Shape::Power, Side::In, 3}; }
    static constexpr Ease cubicOut() { return {Shape::Power, Side::Out, 3}; }
    static constexpr Ease quintOut() { return {Shape::Power, Side::Out, 5}; }
    static constexpr Ease sineIn() { return {Shape::Sine, Side::In}; }
    static constexpr Ease sineOut() { return {Shape::Sine, Side::Out}; }
    static constexpr Ease sineInOut() { return {Shape::Sine, Side::Both}; }
    static constexpr Ease expoOut() { return {Shape::Exponential, Side::Out}; }
    // Progress passes 1 before it settles there, so the tweened value goes beyond its goal for a
    // while. An overshoot of 0 leaves a plain cubic curve.
    static constexpr Ease backOut(double overshoot = kOvershoot) { return {Shape::Back, Side::Out, overshoot}; }
    static constexpr Ease bounceOut() { return {Shape::Bounce, Side::Out}; }

    // An amplitude below 1 counts as 1. The period is a share of the duration.
    static constexpr Ease elasticIn(double amplitude = 1, double period = 0.3) {
        return {Shape::Elastic, Side::In, amplitude, period};
    }
    static constexpr Ease elasticOut(double amplitude = 1, double period = 0.3) {
        return {Shape::Elastic, Side::Out, amplitude, period};
    }

    /// The progress at a share of the time: exactly 0 at 0 and 1 at 1.
    double operator()(double share) const;

private:
    enum class Shape { Power, Sine, Exponential, Back, Bounce, Elastic };
    // `Out` is `In` turned around, 1 - easeIn(1 - share): for `quadOut`, 0.5 gives 0.75.
    enum class Side { In, Out, Both };

    constexpr Ease(Shape shape, Side side, double strength = 0, double period = 0)
        : _shape(shape), _side(side), _strength(strength), _period(period) {}

    double easeIn(double share) const;

    Shape _shape;
    Side _side;
    // The exponent, overshoot or amplitude, depending on the shape; the other shapes ignore it.
    double _strength;
    double _period;
};

} // namespace zanderly::platform
