#pragma once

#include "base/Value.h"

#include <functional>

namespace zanderly::economy {

/// Holds back a reaction until the tutorial has opened the feature: the lock named by the parameter "tutorial_unlock".
class TutorialLock final : public virtual Object {
public:
    explicit TutorialLock(std::function<void()> hook) : _hook(std::move(hook)) {}

    /// Calls the hook now if the lock is open, and else at each change after which it is.
    void check();
    void clean();

private:
    void onLockChange();

    std::function<void()> _hook;
    Value _lock;
    bool _waiting = false;
    /// The hook may be running: it is kept, and not called again.
    bool _cleaned = false;
};

} // namespace zanderly::economy
