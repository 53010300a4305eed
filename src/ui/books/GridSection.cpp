/*
 * Spreads one shared list of items over pages that each show a fixed range of indices, so the item
 * at index i sits in slot i - `from` of its page. Items belong to the section's list and only
 * visit the slots of open pages. A removal empties the item's slot, shortens the list and
 * refreshes the current page, which pulls later items forward and hands the refresh on to the next
 * open page. Pages are added and removed in pairs.
 */
#include "ui/books/GridSection.h"

#include "platform/tween/Tweens.h"
#include "shell/G.h"
#include "ui/books/Book.h"

#include <algorithm>

namespace zanderly::ui {

void PageGridSlotContent::removeFromParent(bool dispose) {
    if (const Ref<PageGridSlotContainer> slot = parentSlot.lock())
        slot->removeContent(dispose);
}

void PageGridSlotContent::dispose() {
    if (_shown)
        hide();
    GUIContainer::dispose();
    onRemoved.removeAll();
}

// Does not release an item that is already here, so a filled slot must be emptied first, as
// `refresh` does.
void PageGridSlotContainer::setContent(const Ref<PageGridSlotContent>& item) {
    if (!item)
        return;
    _item = item;
    item->parentSlot = Weak<PageGridSlotContainer>(*this);
    add(item);
    item->attach();
    if (!item->isShown())
        item->show();
}

// The flag decides only whether the item is hidden; the item itself is not disposed. With false it
// stays shown and can move to another slot without `show` running again.
Ref<PageGridSlotContent> PageGridSlotContainer::removeContent(bool dispose) {
    Ref<PageGridSlotContent> item = std::exchange(_item, nullptr);
    if (!item)
        return nullptr;
    removeChild(*item);
    if (item->isShown() && dispose)
        item->hide();
    item->detach();
    item->parentSlot = nullptr;
    return item;
}

void PageGridSlotContainer::dispose() {
    // The item leaves before the container is disposed, because the section's list still owns it.
    removeContent(true);
    GUIContainer::dispose();
}

void PageGridContent::constructed() {
    PageContent::constructed();
    setupParams();
}

// The shift follows the page's range, not the number of items present. With a capacity of 6, a
// range of 5, 2 items per row and a row offset of 100, it is 1 / 2 * 100 = 50, so slot 3 lands one
// column right and 150 below the centre.
Point PageGridContent::slotAt(int slot) const {
    const int count = _to - _from;
    // One row lower per row's worth of missing slots, in proportion for a part of a row.
    const double shift = std::trunc(static_cast<double>(getPageCapacity() - count) / itemsPerRow * offset.y);
    const int row = slot / itemsPerRow;
    return {centre.x + (slot % itemsPerRow) * offset.x, centre.y + shift + row * offset.y};
}

void PageGridContent::open(int alignment) {
    PageContent::open(alignment);
    _slots.clear();
    // Makes a slot for the whole range even where the list ends sooner: a range from 8 to 16 with
    // 11 items fills three slots and leaves five empty.
    for (int slot = 0; _from + slot < _to; ++slot) {
        const Ref<PageGridSlotContainer> container = add(createPageGridSlotContainer(), slotAt(slot));
        _slots.push_back(container);
        if (_from + slot < static_cast<int>(_items->list.size()))
            container->setContent(_items->list[_from + slot]);
    }
    showNumber();
    if (const Ref<Section> section = ownSection())
        section->onUpdated.add(this, &PageGridContent::showNumber);
}

void PageGridContent::close() {
    if (const Ref<Section> section = ownSection())
        section->onUpdated.removeOwner(this);
    PageContent::close();
    _slots.clear();
}

Ref<Section> PageGridContent::ownSection() const {
    const Ref<Page> holder = page.lock();
    return holder ? holder->section.lock() : nullptr;
}

void PageGridContent::showNumber() {
    const Ref<Page> holder = page.lock();
    const Ref<Section> section = ownSection();
    if (section && isOpened())
        setNumber(section->getFormattedPageNumber(*holder));
}

void PageGridContent::refresh() {
    const auto& list = _items->list;
    for (int index = _from; index < _to && index < static_cast<int>(list.size()); ++index) {
        // A page that is not open has no slots, so the loop ends at once.
        if (index - _from >= static_cast<int>(_slots.size()))
            break;
        PageGridSlotContainer& slot = *_slots[index - _from];
        const Ref<PageGridSlotContent>& item = list[index];
        if (slot.getContent() == item)
            continue;
        if (slot.getContent())
            slot.removeContent(true);
        // Frees the slot the item still occupies, often on the following page, before its
        // `parentSlot` is overwritten. That slot would otherwise go on counting the item as its
        // content.
        item->removeFromParent(false);
        slot.setContent(item);
        item->setPosition({0, 0});
    }
    updateNextPage();
}

// The next page's `refresh` ends here as well, so the refresh runs on until it meets a closed page
// or the section's end.
void PageGridContent::updateNextPage() {
    const Ref<Page> holder = page.lock();
    const Ref<Section> section = ownSection();
    if (!section)
        return;
    if (const Ref<Page> next = section->getNextPage(*holder); next && next->isOpened())
        next->getContent()->refresh();
}

void PageGridContent::dispose() {
    PageContent::dispose();
    // Lets go of the shared list by taking a fresh one; clearing it would empty the section's
    // other pages too.
    _items = make<GridItems>();
}

Ref<Page> GridSection::getPage(int from, int to) {
    Ref<Page> page = make<Page>();
    page->setContent(getPageContent(from, to));
    return page;
}

// Gives 0 when there is no page or the last page does not hold a grid.
int GridSection::lastPageEnd() const {
    const Ref<Page> last = lastPage();
    const auto content = last ? last->getContent().as<PageGridContent>() : nullptr;
    return content ? content->to() : 0;
}

void GridSection::addContent(const Ref<PageGridSlotContent>& item, bool autoExpand) {
    _items->list.push_back(item);
    item->onRemoved.add(this, &GridSection::removeContent);
    if (!autoExpand)
        return;
    // If the last range ends at 16, the 16th item already adds two pages, while the 15th adds
    // none. The second `getNextPage` must follow the first `addPage`, since its range starts where
    // the last page ends.
    if (lastPageEnd() <= static_cast<int>(_items->list.size())) {
        addPage(getNextPage());
        addPage(getNextPage());
    }
    update();
}

void GridSection::removeContent(PageGridSlotContent& item) {
    // Keeps the item alive after the list drops it.
    const Ref<PageGridSlotContent> leaving(item);
    leaving->removeFromParent(true);
    leaving->dispose();
    std::erase(_items->list, leaving);
    if (Book* owner = book()) {
        if (const Ref<Page> current = owner->getCurrentPage(); current && current->isOpened())
            current->getContent()->refresh();
    }
    platform::delayedCall(this, 0, &GridSection::removeEmptyPages);
}

void GridSection::removeEmptyPages() {
    const Ref<Page> last = lastPage();
    const Ref<Page> before = last ? getPreviousPage(*last) : nullptr;
    if (!before || before == firstPage())
        return;
    const auto content = before->getContent().as<PageGridContent>();
    // With 8 items per page and four pages, the third starts at 16: a list of 16 items gives up
    // the last two pages, and one of 17 keeps them. One call removes at most one pair, and the
    // first pair stays.
    if (!content || content->from() < static_cast<int>(_items->list.size()))
        return;
    removePage(*last);
    removePage(*before);
    update();
}

void GridSection::dispose() {
    // The clean-up of empty pages that a removal left for the next frame goes with the section.
    endSubscriptions();
    Section::dispose();
    for (const Ref<PageGridSlotContent>& item : std::vector(_items->list))
        item->dispose();
    _items->list.clear();
}

} // namespace zanderly::ui
