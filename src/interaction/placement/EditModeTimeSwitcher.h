#pragma once

#include "base/Object.h"

namespace zanderly::gui {
class GUICircleProgressBar;
}
namespace zanderly::platform {
class Timer;
}
namespace zanderly::world {
class WorldObject;
}

namespace zanderly::interaction {

/// Turns a long press on an object into a move, `G::editModeSwitcher`. After a delay a ring appears under the finger,
/// and when that has filled the object lifts.
class EditModeTimeSwitcher final : public virtual Object {
public:
    EditModeTimeSwitcher();

    /// In seconds: until the ring appears, and from then until it is full.
    void setTimes(double delay, double wait);
    /// A finger has come down on the object. Nothing happens unless it is the only one and the object may be moved.
    void startWait(world::WorldObject& object);
    void stopWait();

private:
    void constructed() override;
    void showRing();
    void keepRingSize();
    void update();

    const Ref<platform::Timer> _delayTimer;
    Weak<world::WorldObject> _object;
    Ref<gui::GUICircleProgressBar> _ring;
    double _startMs = 0;
    double _waitMs = 0;
};

} // namespace zanderly::interaction
