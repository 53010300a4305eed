#pragma once

#include "gui/GUIContainer.h"
#include "gui/grids/IGridSlot.h"
#include "gui/scroll/IScrollView.h"

namespace zanderly::gui {

/// One page or line of slots, placed row by row. It builds them while its scroll view shows it.
class GUIGridPageContainer : public GUIContainer, public IScrollableItem {
public:
    /// `spacing` lies between columns and between rows; `firstSlotAt` is cut to whole units.
    GUIGridPageContainer(int columns, Point spacing, Point firstSlotAt = {});

    void addSlot(IGridSlot& slot) { addSlotAt(slot, getSlotsAmount()); }
    /// An index past the end appends.
    void addSlotAt(IGridSlot& slot, int index);

    // These answer the slot, which is neither destroyed nor disposed, or nothing if it is not here.
    Ref<IGridSlot> removeSlot(IGridSlot& slot);
    Ref<IGridSlot> removeSlotAt(int index);

    Ref<IGridSlot> getSlotAt(int index) const;
    int getSlotsAmount() const { return static_cast<int>(_slots.size()); }

    void show() override;
    void hide() override;
    void dispose() override;

private:
    void placeFrom(int index);

    int _columns;
    Point _spacing;
    Point _firstSlotAt;
    std::vector<Ref<IGridSlot>> _slots;
    bool _showed = false;
};

/// The pages or lines of a grid, in order.
using GridPages = std::vector<Ref<GUIGridPageContainer>>;

/// Fills the gap that a removed slot has left on a page, by moving the first slot of each later page back.
void closeGap(const GridPages& pages, std::size_t pageWithGap);

} // namespace zanderly::gui
