#pragma once

#include "base/Object.h"

#include <functional>

namespace zanderly::platform {
class Tween;
}

namespace zanderly::world {

/// Runs one move at a time at a set pace: the longer the way, the longer it takes.
class Tweener : public virtual Object {
public:
    /// Receives how much of the way is done, from 0 to 1.
    using Update = std::function<void(double share)>;

    explicit Tweener(double secondsPerUnit) : _speed(secondsPerUnit) {}

    /// Replaces the running move, whose completion is then never called.
    void tweenAndNotify(double distance, double speedFactor, Update update, std::function<void()> completion = {});
    void reset();

private:
    double _speed;
    Ref<platform::Tween> _tween;
};

} // namespace zanderly::world
