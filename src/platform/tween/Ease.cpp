#include "platform/tween/Ease.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace zanderly::platform {
namespace {

/// A ball dropped from 1 that loses half its speed at each of three bounces, as its height with `share` of the time to
/// go. The fall takes one unit of time and the hops 1, 1/2 and 1/4.
double bounceHeight(double share) {
    constexpr double kWholeTime = 2.75;
    double time = (1 - share) * kWholeTime;
    double speed = 1;
    while (time > speed && speed > 0.125) {
        time -= speed * 1.5;
        speed /= 2;
    }
    return speed * speed - time * time;
}

} // namespace

double Ease::operator()(double share) const {
    if (share <= 0)
        return 0;
    if (share >= 1)
        return 1;
    if (_side == Side::Both)
        return share < 0.5 ? easeIn(2 * share) / 2 : 1 - easeIn(2 - 2 * share) / 2;
    return _side == Side::In ? easeIn(share) : 1 - easeIn(1 - share);
}

double Ease::easeIn(double share) const {
    switch (_shape) {
    case Shape::Power: return std::pow(share, _strength);
    case Shape::Sine: return 1 - std::cos(share * kPi / 2);
    case Shape::Exponential: return std::exp2(10 * (share - 1));
    case Shape::Back: return share * share * ((_strength + 1) * share - _strength);
    case Shape::Bounce: return bounceHeight(share);
    case Shape::Elastic: {
        const double amplitude = std::max(_strength, 1.0);
        const double angle = (1 - share) * 2 * kPi / (_period > 0 ? _period : 0.3) - std::asin(1 / amplitude);
        return -amplitude * std::exp2(10 * (share - 1)) * std::sin(angle);
    }
    }
    return share;
}

} // namespace zanderly::platform
