/*
 * Spreads slots over pages of equal capacity and shows the pages in a scroll view. Adding a slot
 * in the middle pushes the surplus on from page to page, and a removal drops the last page once it
 * is empty. The scroll view decides which page is current: both `gotoPage` and its position signal
 * lead to `followScrollView`, which copies the index and dispatches `layoutUpdated`.
 */
#include "gui/grids/GUIGridContainer.h"

#include "gui/scroll/GUIScrollView.h"

namespace zanderly::gui {
namespace {

void showButton(GUIContainer& button, bool shown) {
    button.setVisible(shown);
    button.setMouseEnabled(shown);
}

} // namespace

// Counts below 1 are raised to 1, so that a page has room for a slot.
GUIGridContainer::GUIGridContainer(int rows, int columns, int xOffset, int yOffset, double pageOffset)
    : _rows(std::max(rows, 1)), _columns(std::max(columns, 1)),
      _spacing{static_cast<double>(xOffset), static_cast<double>(yOffset)}, _scrollView(make<GUIScrollView>()) {
    _scrollView->initialize({pageOffset, 0}, 1);
}

void GUIGridContainer::constructed() {
    GUIContainer::constructed();
    addChild(*_scrollView);
    _scrollView->positionUpdated().add(this, &GUIGridContainer::followScrollView);
}

void GUIGridContainer::addPage() {
    _pages.push_back(make<GUIGridPageContainer>(_columns, _spacing));
    _scrollView->addScrollableItem(*_pages.back());
}

void GUIGridContainer::addSlot(IGridSlot& slot) {
    if (_pages.empty() || _pages.back()->getSlotsAmount() >= numberOfVisibleElements())
        addPage();
    _pages.back()->addSlot(slot);
}

void GUIGridContainer::addSlotAt(IGridSlot& slot, int index) {
    const int perPage = numberOfVisibleElements();
    // With 6 slots to a page, index 8 means page 1, place 2.
    int page = index / perPage;
    // An index beyond the last page appends the slot instead of leaving a gap.
    if (page > lastPage()) {
        addSlot(slot);
        return;
    }
    _pages.at(page)->addSlotAt(slot, index % perPage);
    // The page now holds at most one slot too many, at index `perPage`. It moves to the front of
    // the next page, which may overflow in turn, until a page has no surplus.
    while (const Ref<IGridSlot> overflow = _pages[page]->removeSlotAt(perPage)) {
        if (++page > lastPage())
            addPage();
        _pages[page]->addSlotAt(*overflow, 0);
    }
}

Ref<IGridSlot> GUIGridContainer::removeSlot(IGridSlot& slot) {
    for (std::size_t page = 0; page < _pages.size(); ++page) {
        if (_pages[page]->removeSlot(slot)) {
            afterRemovalFrom(page);
            return slot;
        }
    }
    return nullptr;
}

Ref<IGridSlot> GUIGridContainer::removeSlotAt(int index) {
    const int page = index / numberOfVisibleElements();
    // Division rounds towards zero, so -1 would give page 0 and needs its own test.
    if (index < 0 || page > lastPage())
        return nullptr;
    const Ref<IGridSlot> slot = _pages[page]->getSlotAt(index % numberOfVisibleElements());
    return slot ? removeSlot(*slot) : nullptr;
}

void GUIGridContainer::afterRemovalFrom(std::size_t page) {
    closeGap(_pages, page);
    // This reference keeps the page alive after it leaves the list, until it is disposed below.
    const Ref<GUIGridPageContainer> last = _pages.back();
    if (last->getSlotsAmount() > 0)
        return;
    // Forgotten first, so that whoever hears of the turn finds the new last page.
    _pages.pop_back();
    if (_currentPage > lastPage())
        gotoPage(_currentPage - 1);
    _scrollView->removeScrollableItem(*last);
    last->dispose();
}

void GUIGridContainer::fillLastPage(const std::function<Ref<IGridSlot>()>& makeEmptySlot) {
    // With 6 slots to a page and 8 in use, the last page gets 4 more. A grid without pages gets
    // one page of empty slots.
    if (_pages.empty())
        addPage();
    while (_pages.back()->getSlotsAmount() < numberOfVisibleElements())
        _pages.back()->addSlot(*makeEmptySlot());
}

// The scroll view itself stays, so the grid can be filled again.
void GUIGridContainer::removeAllChildren(bool) {
    _pages.clear();
    _currentPage = 0;
    _scrollView->removeAllChildren(true);
}

void GUIGridContainer::gotoPage(int page) {
    _scrollView->goToChildWithIndex(page);
    // Takes the index that the view reports, which need not be the one asked for.
    followScrollView();
}

void GUIGridContainer::followScrollView() {
    _currentPage = _scrollView->getSelectedChildIndex();
    layoutUpdated.dispatch();
}

void GUIGridContainer::setSideButtons(GUIContainer& previous, GUIContainer& next) {
    for (Ref<GUIContainer>* old : {&_buttonPrevious, &_buttonNext}) {
        if (*old)
            (*old)->removeListenersOf(this);
        discard(*old);
    }
    _buttonPrevious = previous;
    _buttonNext = next;
    // The handlers read `_currentPage` when the tap comes, so they hold for later pages too.
    previous.onTap(this, [this] { gotoPage(_currentPage - 1); });
    next.onTap(this, [this] { gotoPage(_currentPage + 1); });
}

void GUIGridContainer::updateButtonsView() {
    if (!_buttonPrevious || !_buttonNext)
        return;
    // Of three pages, the first shows only the next button and the last only the previous one.
    showButton(*_buttonPrevious, _currentPage > 0);
    showButton(*_buttonNext, _currentPage < lastPage());
}

void GUIGridContainer::dispose() {
    // Listeners go first, so that they hear of no page turn during the teardown.
    layoutUpdated.removeAll();
    GUIContainer::dispose();
    // Named with its class, because this class's own version would leave the scroll view in place.
    GUIContainer::removeAllChildren(true);
}

} // namespace zanderly::gui
