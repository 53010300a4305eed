/*
 * Runs a list in two states that share the same row objects. Closed, the current row is a direct
 * child of the list over a one-row background; open, the rows are handed to the scroll view and
 * the background spans the visible ones. A tap on a row opens the list or chooses that row,
 * depending on the state, and a swipe start outside the rows closes it with the selection kept.
 * Both initialize and at least one addItem must come before create.
 */
#include "ui/widgets/controls/DropList.h"

#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "gui/MobileUIScale.h"
#include "gui/scroll/GUIScrollView.h"
#include "gui/scroll/SwipeUtil.h"
#include "shell/G.h"

#include <algorithm>

namespace zanderly::ui {
namespace {

constexpr std::string_view kSwipeId = "drop_list_swipe";

} // namespace

/// One row. It keeps its look while that is out of view.
class DropListItem final : public gui::GUIContainer, public gui::IScrollableItem {
public:
    explicit DropListItem(IDropListItemDescriptor& descriptor) : _descriptor(descriptor), _look(descriptor.setup()) {}

    std::string id() const { return _descriptor->getId(); }
    void show() override { addChild(*_look); }
    void hide() override { removeChild(*_look); }

    /// Undoes what the scroll view has done to it.
    void resetProperties() {
        setAlpha(1);
        setScale(1);
        setPosition({});
    }

    void dispose() override {
        hide();
        // The descriptor releases the look at the first dispose only, and before the base class is
        // disposed.
        if (!disposed())
            _descriptor->destroy();
        GUIContainer::dispose();
    }

private:
    Ref<IDropListItemDescriptor> _descriptor;
    Ref<gui::GUIContainer> _look;
};

DropList::DropList(double width, int dropDirection) : _width(width), _dropDirection(dropDirection) {}

DropList& DropList::initialize(Point rowStep, int visibleRows) {
    _rowHeight = rowStep.y;
    _visibleRows = visibleRows;
    _background = add(make<gui::GUIContainer>());
    _scrollView = add(make<gui::GUIScrollView>());
    _scrollView->initialize(rowStep, visibleRows);
    // With 5 visible rows these are the slots -2, -1, 5 and 6, two beyond each end, where a row
    // has no size and no opacity.
    for (const int outside : {-2, -1, visibleRows, visibleRows + 1})
        _scrollView->setPositionParams(outside, {.scaleX = 0, .scaleY = 0, .alpha = 0});
    return *this;
}

DropList& DropList::addItem(IDropListItemDescriptor& descriptor) {
    const auto item = make<DropListItem>(descriptor);
    item->onTap(this, [this, tapped = Weak<DropListItem>(item)] { onItemTapped(*tapped); });
    // A new item takes over the slot of the old one with its id, so the order of rows stays.
    const auto same = std::ranges::find(_items, item->id(), [](const auto& other) { return other->id(); });
    if (same == _items.end())
        _items.push_back(item);
    else
        std::exchange(*same, item)->dispose();
    return *this;
}

DropList& DropList::create(std::string_view id) {
    const auto named = std::ranges::find_if(_items, [id](const auto& item) { return item->id() == id; });
    // With no items at all, at throws std::out_of_range.
    showClosed(named == _items.end() ? *_items.at(0) : **named);
    return *this;
}

std::string DropList::currentSelection() const {
    return _current->id();
}

int DropList::shownRows() const {
    return std::min(static_cast<int>(_items.size()), _visibleRows);
}

void DropList::onItemTapped(DropListItem& item) {
    if (_isOpen)
        choose(item);
    else
        open();
}

void DropList::showClosed(DropListItem& item) {
    _current = item;
    spanBackground(1);
    item.resetProperties();
    item.show();
    addChild(item);
}

void DropList::open() {
    _isOpen = true;
    // The current row is also in _items, so it has to leave the list before the loop hands it to
    // the scroll view.
    _current->hide();
    removeChild(*_current);
    for (const Ref<DropListItem>& item : _items) {
        item->resetProperties();
        _scrollView->addScrollableItem(*item);
    }
    spanBackground(shownRows());
    // With 4 shown rows of 128, this gives 0 when dropping down and -384 when dropping up, so the
    // top row is at the scroll view's origin either way.
    _scrollView->setY(std::min(0.0, _dropDirection * (shownRows() - 1) * _rowHeight));
    G::swipeUtil->registerScrollView(this, kSwipeId, gui::SwipeAxis::Y, *_scrollView,
                                     [this](Point at) { return onSwipeStart(at); });
}

void DropList::choose(DropListItem& item) {
    _isOpen = false;
    _scrollView->removeAllChildren();
    for (const Ref<DropListItem>& each : _items)
        each->hide();
    G::swipeUtil->unregisterFromSwiping(this, kSwipeId);

    // Compared before showClosed, which makes the item the current one.
    const bool changed = _current != &item;
    showClosed(item);
    if (changed)
        onChosen.dispatch(item.id());
}

void DropList::spanBackground(int rows) {
    // Dropping down with 4 rows of 128, the middle is 192 and the height 512 - 48 = 464, so the
    // background runs from -40 to 424.
    const double middle = _dropDirection * (rows - 1) * _rowHeight / 2;
    const double height = rows * _rowHeight - 2 * BORDER_OFFSET;
    _background->removeAllChildren(true);
    for (const double side : {-1, 1}) {
        const auto rim = gui::asset("container_white_rim");
        gui::GUIUtil::addTo(*_background, *rim, 0, middle + side * height / 2, _width / rim->originalImageWidth, side);
    }
    const auto fill = gui::asset("container_white_inside_hlf");
    gui::GUIUtil::addTo(*_background, *fill, 0, middle, _width / fill->originalImageWidth,
                        height / fill->originalImageHeight);
}

bool DropList::onSwipeStart(Point at) {
    _scrollView->stop();
    const Point local = (at - node().derivedPosition()) / G::uiScale->scale();
    // Counts rows from the middle of the first one in the drop direction, so row n covers n - 0.5
    // to n + 0.5. With rows of 128, a point 300 along gives 2.34, which is in row 2.
    const double rowsDown = _dropDirection * local.y / _rowHeight;
    if (std::abs(local.x) < _width / 2 && rowsDown > -0.5 && rowsDown < shownRows() - 0.5)
        return static_cast<int>(_items.size()) > _visibleRows;
    // Choosing the current row closes the list without firing onChosen.
    choose(*_current);
    return false;
}

void DropList::dispose() {
    GUIContainer::dispose();
    // While closed, only the current row is a child of the list, so the others have to be disposed
    // here.
    for (const Ref<DropListItem>& item : _items)
        item->dispose();
}

} // namespace zanderly::ui
