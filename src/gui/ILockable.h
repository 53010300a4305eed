#pragma once

#include "base/Object.h"

namespace zanderly::gui {

/// A control that a lock switches on and off.
class ILockable : public virtual Object {
public:
    virtual void enable() = 0;
    virtual void disable() = 0;
};

} // namespace zanderly::gui
