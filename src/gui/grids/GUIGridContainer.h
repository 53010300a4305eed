#pragma once

#include "gui/grids/GUIGridPageContainer.h"

#include <functional>

namespace zanderly::gui {

class GUIScrollView;

/// Pages of slots side by side, of which one is shown.
class GUIGridContainer : public GUIContainer {
public:
    static constexpr double kDefaultPageOffset = 2600;

    GUIGridContainer(int rows, int columns, int xOffset, int yOffset, double pageOffset = kDefaultPageOffset);

    /// When the page has been turned. Screens connect it to `updateButtonsView`.
    Signal<> layoutUpdated;

    void addSlot(IGridSlot& slot);
    void addSlotAt(IGridSlot& slot, int index);
    // These answer the slot, which is neither destroyed nor disposed, or nothing if there is none.
    Ref<IGridSlot> removeSlot(IGridSlot& slot);
    Ref<IGridSlot> removeSlotAt(int index);
    void fillLastPage(const std::function<Ref<IGridSlot>()>& makeEmptySlot);
    /// Disposes the pages with their slots, whatever the flag.
    void removeAllChildren(bool destroy = false) override;

    int numberOfVisibleElements() const { return _rows * _columns; }
    int currentPage() const { return _currentPage; }
    /// -1 while there is no page.
    int lastPage() const { return static_cast<int>(_pages.size()) - 1; }
    const GridPages& pages() const { return _pages; }
    void gotoPage(int page);

    /// Makes two elements turn the pages. The caller places them.
    void setSideButtons(GUIContainer& previous, GUIContainer& next);
    /// Hides each button that has no page to turn to.
    void updateButtonsView();

    void dispose() override;

protected:
    void constructed() override;
    GUIScrollView& scrollView() const { return *_scrollView; }

private:
    void addPage();
    void afterRemovalFrom(std::size_t page);
    void followScrollView();

    int _rows;
    int _columns;
    Point _spacing;
    GridPages _pages;
    int _currentPage = 0;
    Ref<GUIScrollView> _scrollView;
    Ref<GUIContainer> _buttonPrevious;
    Ref<GUIContainer> _buttonNext;
};

} // namespace zanderly::gui
