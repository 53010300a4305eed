#pragma once

#include "gui/GUIContainer.h"
#include "gui/scroll/IScrollView.h"
#include "gui/scroll/PositionTables.h"

namespace zanderly::platform {
class Tween;
}

namespace zanderly::gui {

/// A row or column of evenly spaced items that can be dragged, glides on and snaps. It reads no touches itself: its
/// screen calls `stop`, `moveBy` and `moveByWithInertia` as a swipe goes.
class GUIScrollView : public GUIContainer, public IScrollView {
public:
    explicit GUIScrollView(bool snapping = true) : _snapping(snapping) {}

    /// When a glide, an alignment or a move to an item has arrived.
    Signal<> completeSignal;

    /// `offset` leads from one item to the next. This and the position tables come before the first item.
    void initialize(Point offset, int visiblePositions);
    void setOffset(Point offset) { _offset = offset; }
    void setVisiblePositions(int visiblePositions) { _visiblePositions = visiblePositions; }
    /// Position 0 is the first visible one.
    void setPositionParams(int position, const PositionParams& params) { _tables.set(position, params); }
    void clearPositionParams() { _tables.clear(); }

    void addScrollableItem(IScrollableItem& item);
    void addScrollableItemAt(IScrollableItem& item, int index);
    /// The visible items stay where they are.
    void addScrollableItemAtFront(IScrollableItem& item);
    /// The item is neither hidden nor disposed.
    void removeScrollableItem(IScrollableItem& item);
    /// Removes the items, and goes back to the start.
    void removeAllChildren(bool destroy = false) override;

    /// The last item for an index past the end; empty if there are none.
    Ref<IScrollableItem> getScrollableItemAt(int index) const;
    int getChildrenAmount() const override { return static_cast<int>(_items.size()); }
    int getVisiblePositions() const override { return _visiblePositions; }
    /// The item at the first visible position, rounded and not.
    int getSelectedChildIndex() const;
    double getScrollPosition() const;
    double getPercentagePosition() const override;

    void moveBy(double delta) override;
    void moveByWithInertia(double time, double moveOffset) override;
    void alignToNearestPosition();
    /// A negative direction goes to the next item, a positive one to the one before.
    void moveByOneItem(double direction);
    /// Glides there; an index that cannot come first aligns instead.
    void moveToItem(int index);
    /// Jumps there, or as near as the end allows.
    void goToChildWithIndex(int index);
    void stop() override;
    bool isScrolling() const;

    Signal<>& itemAddedSignal() override { return _itemAdded; }
    Signal<>& itemRemovedSignal() override { return _itemRemoved; }
    Signal<>& updateSignal() override { return _updated; }
    Signal<>& positionUpdated() override { return _positionUpdated; }

    void dispose() override;

protected:
    void constructed() override;
    /// Follows a move of the container.
    void update();

    /// Holds the items; its position is the scroll position.
    const Ref<GUIContainer> _container = make<GUIContainer>();
    Point _offset;

private:
    struct Item {
        Ref<IScrollableItem> item;
        Ref<GUIContainer> element;
        bool shown = false;
        /// Hidden by the list because it faded out, not by its owner.
        bool faded = false;
    };

    double along(Point point) const { return _offset.x > _offset.y ? point.x : point.y; }
    Point endPosition() const;
    Point withinRange(Point position) const;
    void insert(IScrollableItem& item, std::size_t index);
    void shiftFrom(std::size_t index, Point by);
    void updateItem(std::size_t index);
    static void hideIfFaded(Item& entry);
    void glideTo(Point target, double seconds);

    bool _snapping;
    int _visiblePositions = 0;
    int _lastSelectedChildIndex = 0;
    std::vector<Item> _items;
    PositionTables _tables;
    Ref<platform::Tween> _glide;

    Signal<> _itemAdded;
    Signal<> _itemRemoved;
    Signal<> _updated;
    Signal<> _positionUpdated;
};

} // namespace zanderly::gui
