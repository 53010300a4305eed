#pragma once

#include "base/Signal.h"
#include "base/Value.h"

namespace zanderly::gui {

/// A control whose value a tutorial step can watch.
class IInputComponent : public virtual Object {
public:
    virtual Value getValue() const = 0;
    /// Fires with the new value.
    virtual Signal<const Value&>& onValueChanged() = 0;
};

} // namespace zanderly::gui
