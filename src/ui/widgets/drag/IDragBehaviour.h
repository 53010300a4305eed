#pragma once

#include "base/Geometry.h"
#include "base/Object.h"

namespace zanderly::ui {

/// Decides what becomes of a touch on a `DragContainer`. Both points are on the stage, in pixels.
class IDragBehaviour : public virtual Object {
public:
    virtual bool isDragPossible() const = 0;
    /// Whether to give the touch up.
    virtual bool releaseTest(Point start, Point finger) const = 0;
    /// Whether to start the drag.
    virtual bool dragTest(Point start, Point finger) const = 0;
    virtual void clean() = 0;
};

} // namespace zanderly::ui
