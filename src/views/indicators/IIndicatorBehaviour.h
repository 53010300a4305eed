#pragma once

#include "base/Signal.h"

namespace zanderly::vexlin {
class Node;
}

namespace zanderly::views {

/// The content of an indicator over a world object.
class IIndicatorBehaviour : public virtual Object {
public:
    /// Builds the content, once, and answers its root.
    virtual vexlin::Node& setup() = 0;
    virtual void destroy() = 0;

    /// The part on which a tap counts as a tap on the object; empty if there is none.
    virtual Ref<vexlin::Node> tapArea() const { return nullptr; }
    /// Otherwise the content is seen only when the camera is zoomed far out.
    virtual bool showAlways() const { return true; }
    /// Whether to follow the object in every frame, as over one that walks.
    virtual bool continuousUpdate() const { return false; }

    /// The answer of `showAlways` has changed.
    Signal<> visibilityChanged;
};

} // namespace zanderly::views
