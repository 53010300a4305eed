#pragma once

#include "base/Geometry.h"
#include "base/Numbers.h"
#include "platform/tween/Tween.h"

namespace zanderly::platform {

/// Describes a tween of a `Target` in one expression. The tween plays whether or not the result is kept; keep it as a
/// `Ref<Tween>` to kill or change it, or hand it to a timeline.
template <class Target>
class TweenBuilder {
public:
    TweenBuilder(Target& target, double seconds) : _target(target), _tween(make<Tween>(target, seconds)) {}

    // The usual properties, for targets with a getter and a setter of that name.
    TweenBuilder& x(TweenGoal goal) { return property("x", &Target::x, &Target::setX, goal); }
    TweenBuilder& y(TweenGoal goal) { return property("y", &Target::y, &Target::setY, goal); }
    TweenBuilder& position(Point goal) { return x(goal.x).y(goal.y); }
    TweenBuilder& scaleX(TweenGoal goal) { return property("scaleX", &Target::scaleX, &Target::setScaleX, goal); }
    TweenBuilder& scaleY(TweenGoal goal) { return property("scaleY", &Target::scaleY, &Target::setScaleY, goal); }
    TweenBuilder& scale(TweenGoal goal) { return scaleX(goal).scaleY(goal); }
    TweenBuilder& alpha(TweenGoal goal) { return property("alpha", &Target::alpha, &Target::setAlpha, goal); }
    TweenBuilder& rotation(TweenGoal goal) {
        return property("rotation", &Target::rotation, &Target::setRotation, goal);
    }

    /// Along a smooth curve from the present position through the points; as offsets from it with `Kind::By`.
    TweenBuilder& through(const std::vector<Point>& points, TweenGoal::Kind kind = TweenGoal::Kind::To) {
        std::vector<TweenGoal> xs;
        std::vector<TweenGoal> ys;
        for (const Point point : points) {
            xs.emplace_back(point.x, kind);
            ys.emplace_back(point.y, kind);
        }
        return curve("x", &Target::x, &Target::setX, xs).curve("y", &Target::y, &Target::setY, ys);
    }

    /// Any property, by its getter and setter. A setter that takes a whole number gets the value truncated.
    template <class Getter, class Setter>
    TweenBuilder& property(std::string_view name, Getter getter, Setter setter, TweenGoal goal) {
        return curve(name, getter, setter, {goal});
    }

    /// A field of the target; pair it with `onUpdate`.
    template <class Class>
    TweenBuilder& field(std::string_view name, double Class::*member, TweenGoal goal) {
        return custom(
            name, [target = &_target, member] { return target->*member; },
            [target = &_target, member](double value) { target->*member = value; }, goal);
    }

    /// Any value. The closures are called only while the target lives.
    TweenBuilder& custom(std::string_view name, std::function<double()> get, std::function<void(double)> set,
                         TweenGoal goal) {
        _tween->add({name, std::move(get), std::move(set), {goal}});
        return *this;
    }

    TweenBuilder& ease(Ease curve) {
        _tween->setEase(curve);
        return *this;
    }
    TweenBuilder& delay(double seconds) {
        _tween->setDelay(seconds);
        return *this;
    }
    TweenBuilder& repeat(int count) {
        _tween->setRepeat(count);
        return *this;
    }
    /// Repeats, every second run backwards: 1 is there and back.
    TweenBuilder& yoyo(int count = Animation::kForever) {
        _tween->setYoyo(true);
        return repeat(count);
    }

    // Callbacks are listeners: a method of the owner, or a closure that ends with it.
    TweenBuilder& onStart(auto* owner, auto callback) {
        _tween->started.add(owner, std::move(callback));
        return *this;
    }
    TweenBuilder& onUpdate(auto* owner, auto callback) {
        _tween->updated.add(owner, std::move(callback));
        return *this;
    }
    TweenBuilder& onComplete(auto* owner, auto callback) {
        _tween->completed.add(owner, std::move(callback));
        return *this;
    }

    operator Ref<Tween>() const { return _tween; }
    operator Ref<Animation>() const { return _tween; }

private:
    template <class Getter, class Result, class Class, class Taken>
    TweenBuilder& curve(std::string_view name, Getter getter, Result (Class::*setter)(Taken),
                        std::vector<TweenGoal> goals) {
        const auto get = [target = &_target, getter] { return static_cast<double>((target->*getter)()); };
        const auto set = [target = &_target, setter](double value) {
            if constexpr (std::is_integral_v<Taken>)
                (target->*setter)(static_cast<Taken>(toInt32(value)));
            else
                (target->*setter)(static_cast<Taken>(value));
        };
        _tween->add({name, get, set, std::move(goals)});
        return *this;
    }

    Target& _target;
    Ref<Tween> _tween;
};

} // namespace zanderly::platform
