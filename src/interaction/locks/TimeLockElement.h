#pragma once

#include "interaction/locks/LockElementBase.h"

namespace zanderly::platform {
class Timer;
}

namespace zanderly::interaction {

/// Open before or after a moment of the server's clock, given in universal time as [year, month from 0, day, hours,
/// minutes, seconds]. Fields left out mean the start of the present year.
class TimeLockElement final : public LockElementBase {
public:
    enum class Open { Before, After };

    TimeLockElement(Value date, bool negative, Open open) : LockElementBase(std::move(date), negative), _open(open) {}

    void clean() override;

private:
    void constructed() override;
    bool checkLock(const Ref<world::WorldObject>& object) override;

    Open _open;
    Ref<platform::Timer> _timer;
};

} // namespace zanderly::interaction
