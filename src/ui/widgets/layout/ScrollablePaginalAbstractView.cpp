/*
 * Shows a moving window of a paged request's items: two indices bound the items that have slots,
 * and lines group those slots in the scroll view. Nearing an end clears that end's flag and asks
 * for more. The refresh reads the flags to choose between appending and prepending, drops whole
 * lines at the far end when the window is full, and sets the flags anew.
 */
#include "ui/widgets/layout/ScrollablePaginalAbstractView.h"

#include "gui/grids/GUIGridPageContainer.h"
#include "gui/grids/IGridSlot.h"
#include "gui/scroll/GUIScrollView.h"
#include "gui/scroll/SwipeUtil.h"
#include "shell/G.h"
#include "social/requests/PaginalRequest.h"
#include "ui/widgets/effects/Throbber.h"

#include <algorithm>

namespace zanderly::ui {
namespace {

/// A line that leaves the view is gone after half a step.
constexpr gui::PositionParams kOutOfView{.scaleX = -1, .scaleY = -1, .alpha = -2};
constexpr int kPositionsOutOfView = 3;

} // namespace

using View = ScrollablePaginalAbstractView;

View::ScrollablePaginalAbstractView(Point offset, int maxVisibleSlots, int slotsInLine, bool vertical)
    : _offset(offset), _maxVisibleSlots(maxVisibleSlots), _slotsInLine(slotsInLine), _vertical(vertical) {}

void View::constructed() {
    GUIContainer::constructed();
    _scrollView = add(make<gui::GUIScrollView>());
    _scrollView->initialize(_vertical ? Point{0, _offset.y} : Point{_offset.x, 0}, _maxVisibleSlots);
    // With four visible positions, 0 to 3, this covers -1 to -3 on one side and 4 to 6 on the
    // other.
    for (int beyond = 1; beyond <= kPositionsOutOfView; ++beyond) {
        _scrollView->setPositionParams(-beyond, kOutOfView);
        _scrollView->setPositionParams(_maxVisibleSlots + beyond - 1, kOutOfView);
    }
    _scrollView->positionUpdated().add(this, &View::onScrollViewPositionUpdate);
    G::swipeUtil->registerScrollView(this, SWIPE_ID, _vertical ? gui::SwipeAxis::Y : gui::SwipeAxis::X, *_scrollView,
                                     [this](Point at) { return scrollViewSwipeStart(at); });

    _throbber = make<Throbber>();
    node().addChild(*_throbber);
}

void View::update(social::PaginalRequest& request) {
    // With both flags clear, a position update caused by emptying the scroll view asks for
    // nothing.
    _next = _previous = false;
    _lines.clear();
    _scrollView->removeAllChildren(true);
    // The old request may still complete, and must not refresh a list that now belongs to another.
    if (_request)
        _request->onRequestComplete.removeOwner(this);

    _request = request;
    _limit = request.getLimit();
    _firstIndex = _lastIndex = 0;
    request.onRequestComplete.add(this, &View::updateView);
}

int View::loadedCount() const {
    return static_cast<int>(_request->getRequestData().size());
}

void View::requestNext() {
    // The cleared flag also tells the refresh to append. Items that are loaded but have no slots,
    // such as those dropped while going back, are used before the request is asked for more.
    _next = false;
    _previous = true;
    if (_lastIndex < loadedCount())
        updateView();
    else
        _request->requestNext();
}

void View::requestPrevious() {
    // Needs no request, since items before the window were loaded earlier.
    _previous = false;
    _next = true;
    updateView();
}

void View::requestAll() {
    _next = false;
    _previous = true;
    _request->requestAll();
}

void View::updateView() {
    // Adding and dropping lines waits until the running scroll is complete.
    if (_scrollView->isScrolling())
        _scrollView->completeSignal.addOnce(this, &View::refresh);
    else
        refresh();
}

void View::refresh() {
    // Changing the lines may move the scroll view, and its updates must not ask for more while the
    // indices are half changed. The check they skipped is made up for at the end.
    _updating = true;
    if (!_next)
        append();
    else if (!_previous)
        prepend();
    _next = true;
    _previous = _firstIndex > 0;
    _updating = false;
    onUpdated.dispatch();
    // A listener may have disposed the view.
    if (!disposed())
        onScrollViewPositionUpdate();
}

void View::append() {
    // The end is fixed before the loop, so one refresh adds at most a page. With a limit of 10 and
    // five slots in a line, the window is full at 30 items: the front line goes, the first index
    // rises by 5, and 25 remain.
    for (const int end = std::min(_lastIndex + _limit, loadedCount()); _lastIndex < end;) {
        if (_lines.empty() || _lines.back()->getSlotsAmount() == _slotsInLine)
            _scrollView->addScrollableItem(*_lines.emplace_back(makeLine()));
        _lines.back()->addSlot(*createSlot(_request->getRequestData()[_lastIndex++]));
        if (isOverfull()) {
            // Counts the slots really there, because prepending can leave the front line part
            // filled.
            _firstIndex += _lines.front()->getSlotsAmount();
            dropLine(*_lines.front());
        }
    }
}

void View::prepend() {
    // Expects at least one line. Items are taken backwards and put in at slot 0, so a new front
    // line fills from its end and the order is kept.
    for (const int start = std::max(_firstIndex - _limit, 0); _firstIndex > start;) {
        if (_lines.front()->getSlotsAmount() == _slotsInLine)
            _scrollView->addScrollableItemAtFront(*_lines.emplace_front(makeLine()));
        _lines.front()->addSlotAt(*createSlot(_request->getRequestData()[--_firstIndex]), 0);
        if (isOverfull()) {
            _lastIndex -= _lines.back()->getSlotsAmount();
            dropLine(*_lines.back());
        }
    }
}

Ref<gui::GUIGridPageContainer> View::makeLine() const {
    // Centres a row on the origin: three slots 100 apart start at -100.
    if (_vertical)
        return make<gui::GUIGridPageContainer>(_slotsInLine, Point{_offset.x, 0},
                                               Point{-_offset.x * (_slotsInLine - 1) / 2, 0});
    return make<gui::GUIGridPageContainer>(1, Point{0, _offset.y}, Point{0, -_offset.y * _slotsInLine / 2});
}

void View::dropLine(gui::GUIGridPageContainer& line) {
    std::erase(_lines, &line);
    _scrollView->removeScrollableItem(line);
    line.dispose();
}

void View::onScrollViewPositionUpdate() {
    if (_updating)
        return;
    const int index = _firstIndex + _scrollView->getSelectedChildIndex() * _slotsInLine;
    if (_next && index >= _lastIndex - _limit / 2.0)
        requestNext();
    else if (_previous && index <= _firstIndex + _limit / 2.0)
        requestPrevious();
}

bool View::scrollViewSwipeStart(Point at) {
    // A list whose lines all fit in the view does not swipe.
    return static_cast<int>(_lines.size()) > _maxVisibleSlots && getSwipeRect().contains(at);
}

void View::addThrobber(Point at, double scaleX, double scaleY) {
    _throbber->show(at, scaleX, scaleY);
}

void View::removeThrobber() {
    _throbber->hide();
}

void View::forEach(const std::function<void(gui::IGridSlot&)>& visit) const {
    // Visits the slots in item order, and only those in the window. The visitor must not cause a
    // refresh, which would change the lines during the loop.
    for (const Ref<gui::GUIGridPageContainer>& line : _lines) {
        for (int index = 0; index < line->getSlotsAmount(); ++index)
            visit(*line->getSlotAt(index));
    }
}

void View::dispose() {
    // Listeners go first, so none is called during the teardown.
    onUpdated.removeAll();
    GUIContainer::dispose();
    _lines.clear();
}

} // namespace zanderly::ui
