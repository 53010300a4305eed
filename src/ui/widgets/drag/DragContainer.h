#pragma once

#include "base/Signal.h"
#include "gui/GUIContainer.h"
#include "ui/widgets/drag/IDragBehaviour.h"

namespace zanderly::platform {
struct TouchEvent;
}

namespace zanderly::ui {

/// Lets a finger pull a picture out of its place and across the screen. The picture snaps back when the touch ends.
class DragContainer : public gui::GUIContainer {
public:
    explicit DragContainer(IDragBehaviour& rule);

    Signal<> touched;
    /// The gesture is a drag, even if the picture may not move.
    Signal<> dragged;
    /// The picture has reached the activation area, and is still under the finger.
    Signal<> activated;
    Signal<> released;

    /// A touch counts within the rectangle, in this element's units; without one, on the node itself.
    DragContainer& setDraggable(vexlin::Node& draggable, std::optional<Rect> dragRect = {});
    /// In this element's units. A drag that leaves it ends.
    DragContainer& setFreeMoveRect(const Rect& area);
    /// In stage pixels. Without one, a drag activates at once.
    DragContainer& setActivationRect(const Rect& area);

    /// Listens to the touches that reach the node. Needs the draggable.
    DragContainer& registerOn(vexlin::Node& touchNode);
    DragContainer& unregister();

    // These throw: the swell under the finger owns the scale.
    void setScaleX(double) override;
    void setScaleY(double) override;

    void dispose() override;

private:
    /// Where a touch began, and how the draggable stood then.
    struct Touch {
        Point start;
        Point position;
        Point scale;
    };

    void onTouchBegin(const platform::TouchEvent& touch);
    void onTouchMove(const platform::TouchEvent& touch);
    void startDrag(Point finger);
    void follow(Point finger);
    void endTouch();

    Ref<IDragBehaviour> _rule;
    Ref<vexlin::Node> _draggable;
    Weak<vexlin::Node> _touchNode;
    std::optional<Rect> _dragRect;
    std::optional<Rect> _freeMoveRect;
    std::optional<Rect> _activationRect;
    std::optional<Touch> _touch;
    /// Set during a drag.
    Ref<vexlin::Node> _homeOfDraggable;
};

} // namespace zanderly::ui
