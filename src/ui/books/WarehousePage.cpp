/*
 * Fills one warehouse page: three slots to a row, the header and capacity panel on a page that
 * spans exactly six slots, and a note when there is nothing to list. Both open and refresh end in
 * showEmptyNote, so the note follows the item list while the page is open. Requests are handed on
 * to the panel.
 */
#include "ui/books/WarehousePage.h"

#include "gui/Elements.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "ui/books/Book.h"
#include "ui/books/WarehouseCapacity.h"
#include "vexlin/scene/Node.h"

namespace zanderly::ui {

using namespace gui;

namespace {

constexpr Point kCentre{-251, -352};
constexpr Point kOffset{252, 350};
constexpr int kPerRow = 3;
/// Over the middle line of frames, where a first full line of slots would stand.
constexpr Point kEmptyNoteAt{1, -2};
constexpr Point kEmptyNoteTextAt{-150, -90};
constexpr Size kEmptyNoteTextBox{480, 180};

} // namespace

void WarehousePageContent::setupParams() {
    centre = kCentre;
    offset = kOffset;
    itemsPerRow = kPerRow;
}

Ref<PageGridSlotContainer> WarehousePageContent::createPageGridSlotContainer() {
    return make<WarehousePageSlotContainer>();
}

void WarehousePageContent::open(int alignment) {
    PageGridContent::open(alignment);
    if (hasPanel()) {
        setHeader(G::cnt->getLockit(TextIds::WAREHOUSE_HEADER));
        Book* owner = book();
        // The panel gets only a weak link to the book, an empty one when the page has no book.
        _capacity = add(make<WarehouseCapacity>(owner ? Weak<Book>(*owner) : Weak<Book>()));
    }
    showEmptyNote();
}

void WarehousePageContent::close() {
    PageGridContent::close();
    _capacity = nullptr;
    _emptyNote = nullptr;
}

void WarehousePageContent::refresh() {
    PageGridContent::refresh();
    showEmptyNote();
}

void WarehousePageContent::showEmptyNote() {
    // After six slots on the left page, the right page of the first spread starts at index 6.
    const bool empty = from() == MIN_NUM_SLOTS && _items->list.empty();
    // Compares the wanted state with the present one, so repeated refreshes neither stack a second
    // note nor remove a missing one.
    if (!isOpened() || empty == static_cast<bool>(_emptyNote))
        return;
    if (!empty)
        return removeAndDispose(_emptyNote);
    _emptyNote = add(make<GUIContainer>(), kEmptyNoteAt);
    _emptyNote->setMouseEnabled(false);
    _emptyNote->add(asset("warehouse_empty_note", kWithAlpha));
    const Ref<GUITextField> words =
        _emptyNote->add(label(_emptyText, "describe_black_40", kEmptyNoteTextBox), kEmptyNoteTextAt);
    words->setHAlign(HAlign::Center);
    words->setVAlign(VAlign::Middle);
}

bool WarehousePageContent::canHandleRequest(const Request& request) const {
    return hasPanel() && request.type == Request::SHOW_ME && (request.args == "full" || request.args == "expand");
}

void WarehousePageContent::handleRequest(const Request& request) {
    // Without a panel, as on a nine-slot page or after close, the request is dropped.
    if (_capacity)
        _capacity->handleRequest(request);
}

void WarehousePageSlotContainer::constructed() {
    PageGridSlotContainer::constructed();
    _frame = add(asset("honey_menu_container_sqr_big_hollow", kWithAlpha));
}

std::vector<Ref<vexlin::Node>> WarehousePageSlotContainer::touchNodes() const {
    return {Ref<vexlin::Node>(_frame->node())};
}

} // namespace zanderly::ui
