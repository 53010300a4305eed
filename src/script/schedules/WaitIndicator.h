#pragma once

#include "base/Object.h"

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::script {

class Schedule;

/// What shows a schedule's wait over its object: made as a visible wait starts, told the server's time on every frame
/// of it, and taken off when the wait ends. The views register the one kind there is; without it a wait shows nothing.
class WaitIndicator : public virtual Object {
public:
    /// With the server's time, in milliseconds.
    virtual void update(double nowMs) = 0;
    /// Takes it off its object, unless that is gone.
    virtual void hide() = 0;

    using Maker = Ref<WaitIndicator> (*)(Schedule& schedule, world::WorldObject& object);

    /// A constant of this type in the indicator's source file registers it for the whole run.
    struct Registration {
        explicit Registration(Maker maker) { _maker = maker; }
    };

    /// Shows the registered indicator of the schedule's wait over the object; none if there is none.
    static Ref<WaitIndicator> showOver(Schedule& schedule, world::WorldObject& object) {
        return _maker ? _maker(schedule, object) : nullptr;
    }

private:
    static inline Maker _maker = nullptr;
};

} // namespace zanderly::script
