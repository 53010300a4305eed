#pragma once

#include "ui/widgets/controls/LockUIComponent.h"
#include "ui/widgets/drag/IDragBehaviour.h"

#include <cmath>

namespace zanderly::ui {

/// Pulls an item out of the shop to the right, and leaves a vertical move to the list.
class DragShopBehaviour final : public IDragBehaviour {
public:
    static constexpr double VERTICAL_SWIPE_LIMIT = 75;
    static constexpr double HORIZONTAL_REQUIRED_SWIPE = 25;

    DragShopBehaviour(LockUIComponent& lock, bool belowLimit) : _lock(lock), _belowLimit(belowLimit) {}

    bool isDragPossible() const override { return _belowLimit && _lock && !_lock->locked(); }
    bool releaseTest(Point start, Point finger) const override {
        return std::abs(start.y - finger.y) > VERTICAL_SWIPE_LIMIT;
    }
    bool dragTest(Point start, Point finger) const override { return finger.x - start.x > HORIZONTAL_REQUIRED_SWIPE; }
    void clean() override { _lock.reset(); }

private:
    Weak<LockUIComponent> _lock;
    bool _belowLimit;
};

} // namespace zanderly::ui
