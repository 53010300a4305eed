/*
 * Keeps an ordered list of slots beside the container's children and derives each slot's position
 * from its index. An insertion or removal lays the slots out again from the changed index on.
 * Content follows visibility: `show` builds it, `hide` releases it, and a slot that joins a hidden
 * page gives its content up.
 */
#include "gui/grids/GUIGridPageContainer.h"

#include <algorithm>
#include <cmath>

namespace zanderly::gui {
namespace {

GUIContainer& elementOf(IGridSlot& slot) {
    return dynamic_cast<GUIContainer&>(slot);
}

/// A slot that comes over from another shown page is built already.
void build(IGridSlot& slot) {
    if (!slot.isInited())
        slot.init();
}

} // namespace

GUIGridPageContainer::GUIGridPageContainer(int columns, Point spacing, Point firstSlotAt)
    : _columns(std::max(columns, 1)), _spacing{std::trunc(spacing.x), std::trunc(spacing.y)},
      _firstSlotAt{std::trunc(firstSlotAt.x), std::trunc(firstSlotAt.y)} {}

void GUIGridPageContainer::addSlotAt(IGridSlot& slot, int index) {
    index = std::clamp(index, 0, getSlotsAmount());
    addChild(elementOf(slot));
    _slots.emplace(_slots.begin() + index, slot);
    placeFrom(index);
    if (_showed)
        build(slot);
    else
        slot.destroy();
}

Ref<IGridSlot> GUIGridPageContainer::removeSlot(IGridSlot& slot) {
    // An unknown slot makes `find` answer the end, so the index equals the slot count and
    // `removeSlotAt` answers nothing.
    return removeSlotAt(static_cast<int>(std::ranges::find(_slots, &slot, &Ref<IGridSlot>::get) - _slots.begin()));
}

Ref<IGridSlot> GUIGridPageContainer::removeSlotAt(int index) {
    Ref<IGridSlot> slot = getSlotAt(index);
    if (slot) {
        _slots.erase(_slots.begin() + index);
        removeChild(elementOf(*slot));
        placeFrom(index);
    }
    return slot;
}

Ref<IGridSlot> GUIGridPageContainer::getSlotAt(int index) const {
    return index >= 0 && index < getSlotsAmount() ? _slots[index] : nullptr;
}

void GUIGridPageContainer::placeFrom(int index) {
    for (; index < getSlotsAmount(); ++index) {
        // With 3 columns, index 7 gives row 2 and column 1: one x spacing and two y spacings from
        // the first slot.
        const int row = index / _columns;
        const int column = index % _columns;
        elementOf(*_slots[index]).setPosition(_firstSlotAt + Point{column * _spacing.x, row * _spacing.y});
    }
}

void GUIGridPageContainer::show() {
    _showed = true;
    // The loop walks a copy, so a slot that changes this page's list while it is being built
    // cannot invalidate the iteration.
    for (const Ref<IGridSlot>& slot : std::vector(_slots))
        build(*slot);
}

void GUIGridPageContainer::hide() {
    _showed = false;
    for (const Ref<IGridSlot>& slot : std::vector(_slots))
        slot->destroy();
}

void GUIGridPageContainer::dispose() {
    _slots.clear();
    GUIContainer::dispose();
}

void closeGap(const GridPages& pages, std::size_t pageWithGap) {
    // Pages of 3, 4 and 2 slots with the gap on the first end up with 4, 4 and 1. The last page
    // may be left empty, and dropping it is up to the caller.
    for (std::size_t page = pageWithGap; page + 1 < pages.size(); ++page) {
        if (const Ref<IGridSlot> slot = pages[page + 1]->removeSlotAt(0))
            pages[page]->addSlot(*slot);
    }
}

} // namespace zanderly::gui
