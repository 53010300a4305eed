#pragma once

#include "base/Signal.h"

namespace zanderly::gui {

/// An item of a `GUIScrollView`; it must also be a `GUIContainer`. The view clips nothing, so an item builds its look
/// when it comes near the window and takes it away when it leaves.
class IScrollableItem : public virtual Object {
public:
    virtual void show() = 0;
    virtual void hide() = 0;

    // For items whose position tables name `offsetY`; the others throw.
    virtual double offsetY() const;
    virtual void setOffsetY(double offset);
};

/// A list that can be dragged, and that a scroll bar can follow.
class IScrollView : public virtual Object {
public:
    /// In units; positive goes towards the first items.
    virtual void moveBy(double delta) = 0;
    /// Ends a drag whose last step covered `moveOffset` units in `time` milliseconds.
    virtual void moveByWithInertia(double time, double moveOffset) = 0;
    virtual void stop() = 0;

    virtual int getChildrenAmount() const = 0;
    virtual int getVisiblePositions() const = 0;
    /// From 0 at the first items to 1 at the last.
    virtual double getPercentagePosition() const = 0;

    virtual Signal<>& itemAddedSignal() = 0;
    virtual Signal<>& itemRemovedSignal() = 0;
    /// After every movement.
    virtual Signal<>& updateSignal() = 0;
    /// When another item has come to the first visible position.
    virtual Signal<>& positionUpdated() = 0;
};

} // namespace zanderly::gui
