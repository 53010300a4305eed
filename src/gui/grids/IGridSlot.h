#pragma once

#include "base/Object.h"

namespace zanderly::gui {

/// One cell of a grid; it must also be a `GUIContainer`. It holds its pictures and texts only while it can be seen.
class IGridSlot : public virtual Object {
public:
    /// Builds the content, also after a `destroy`.
    virtual void init() = 0;
    /// Releases the content, also without an `init` before.
    virtual void destroy() = 0;
    virtual bool isInited() const = 0;
};

} // namespace zanderly::gui
