#pragma once

#include "base/Signal.h"
#include "base/Value.h"
#include "gui/ILockable.h"

namespace zanderly::interaction {

/// Keeps a control disabled while a lock is closed. Call `update` once after making it, and then set the target.
class LockComponent final : public virtual Object {
public:
    explicit LockComponent(Value lock) : _lock(std::move(lock)) {}

    /// After every check, also those that it makes by itself when the lock changes.
    Signal<> onUpdate;

    void update();
    void setTarget(gui::ILockable& target);
    void dispose();

    /// What the last check found.
    bool locked() const { return _locked; }
    const Value& lock() const { return _lock; }

private:
    void applyToTarget() const;

    Value _lock;
    bool _locked = false;
    Weak<gui::ILockable> _target;
};

} // namespace zanderly::interaction
