#pragma once

#include "gui/grids/GUIGridPageContainer.h"
#include "gui/scroll/GUIScrollView.h"

namespace zanderly::gui {

/// A scrolling list of lines of slots. As an `IScrollView` it counts in lines.
class GUIGridScrollView : public GUIContainer, public IScrollView {
public:
    explicit GUIGridScrollView(bool snapping = true) : _view(make<GUIScrollView>(snapping)) {}

    /// `offset` lies between slots, across and along the list.
    void initialize(Point offset, int visibleLines, int slotsInLine, bool vertical = true);
    void setPositionParams(int position, const PositionParams& params) { _view->setPositionParams(position, params); }

    void addSlot(IGridSlot& slot);
    /// The slot is destroyed but not disposed.
    void removeSlot(IGridSlot& slot);
    void removeAllChildren(bool destroy = false) override;

    /// The first slot of the first visible line.
    int getSelectedChildIndex() const { return _view->getSelectedChildIndex() * _slotsInLine; }
    /// Jumps to the line, or as near as the end allows.
    void goToLine(int line) { _view->goToChildWithIndex(line); }

    void moveBy(double delta) override { _view->moveBy(delta); }
    void moveByWithInertia(double time, double moveOffset) override { _view->moveByWithInertia(time, moveOffset); }
    void stop() override { _view->stop(); }
    int getChildrenAmount() const override { return _view->getChildrenAmount(); }
    int getVisiblePositions() const override { return _view->getVisiblePositions(); }
    double getPercentagePosition() const override { return _view->getPercentagePosition(); }
    Signal<>& itemAddedSignal() override { return _view->itemAddedSignal(); }
    Signal<>& itemRemovedSignal() override { return _view->itemRemovedSignal(); }
    Signal<>& updateSignal() override { return _view->updateSignal(); }
    Signal<>& positionUpdated() override { return _view->positionUpdated(); }

    void dispose() override;

protected:
    void constructed() override;

private:
    Ref<GUIGridPageContainer> makeLine() const;

    const Ref<GUIScrollView> _view;
    GridPages _lines;
    Point _offset;
    int _slotsInLine = 1;
    bool _vertical = true;
};

} // namespace zanderly::gui
