/*
 * Breaks a flat sequence of slots into lines and hands each line to the inner scroll view as one
 * scrollable item. `_lines` and the view's items have to change together. `initialize` comes
 * before the first slot, because a line takes its spacing and length when it is made.
 */
#include "gui/grids/GUIGridScrollView.h"

namespace zanderly::gui {

void GUIGridScrollView::constructed() {
    GUIContainer::constructed();
    addChild(*_view);
}

void GUIGridScrollView::initialize(Point offset, int visibleLines, int slotsInLine, bool vertical) {
    _offset = offset;
    _slotsInLine = slotsInLine;
    _vertical = vertical;
    _view->initialize(vertical ? Point{0, offset.y} : Point{offset.x, 0}, visibleLines);
}

Ref<GUIGridPageContainer> GUIGridScrollView::makeLine() const {
    // Centres a vertical list's line on x = 0: three slots 100 apart start at -150 + 50 = -100 and
    // lie at -100, 0 and 100.
    const Point halfLine = _offset * _slotsInLine / 2;
    if (_vertical)
        return make<GUIGridPageContainer>(_slotsInLine, _offset, Point{-halfLine.x + _offset.x / 2, 0});
    return make<GUIGridPageContainer>(1, _offset, Point{0, -halfLine.y});
}

void GUIGridScrollView::addSlot(IGridSlot& slot) {
    if (_lines.empty() || _lines.back()->getSlotsAmount() >= _slotsInLine) {
        _lines.push_back(makeLine());
        _view->addScrollableItem(*_lines.back());
    }
    _lines.back()->addSlot(slot);
}

void GUIGridScrollView::removeSlot(IGridSlot& slot) {
    std::size_t line = 0;
    while (line < _lines.size() && !_lines[line]->removeSlot(slot))
        ++line;
    if (line == _lines.size())
        return;
    slot.destroy();
    closeGap(_lines, line);
    // After `closeGap` the shortage is on the last line. The local reference keeps that line alive
    // between leaving `_lines` and leaving the view.
    if (const Ref<GUIGridPageContainer> last = _lines.back(); last->getSlotsAmount() == 0) {
        _lines.pop_back();
        _view->removeScrollableItem(*last);
    }
}

void GUIGridScrollView::removeAllChildren(bool destroy) {
    _lines.clear();
    _view->removeAllChildren(destroy);
}

void GUIGridScrollView::dispose() {
    GUIContainer::dispose();
    // The qualified call clears this container's own children, the view among them; the override
    // would merely empty the view.
    GUIContainer::removeAllChildren(true);
}

} // namespace zanderly::gui
