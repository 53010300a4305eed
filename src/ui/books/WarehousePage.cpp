#include "ui/books/WarehousePage.h"

#include "gui/Elements.h"
#include "link/Content.h"
#include "shell/G.h"
#include "ui/books/Book.h"
#include "ui/books/WarehouseCapacity.h"
#include "vexlin/scene/Node.h"

namespace zanderly::ui {

using namespace gui;

namespace {

constexpr Point kCentre{-251, -352};
constexpr Point kOffset{252, 350};
constexpr int kPerRow = 3;
constexpr int kHeaderText = 1970;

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
        setHeader(G::cnt->getLockit(kHeaderText));
        Book* owner = book();
        _capacity = add(make<WarehouseCapacity>(owner ? Weak<Book>(*owner) : Weak<Book>()));
    }
}

void WarehousePageContent::close() {
    PageGridContent::close();
    _capacity = nullptr;
}

bool WarehousePageContent::canHandleRequest(const Request& request) const {
    return hasPanel() && request.type == Request::SHOW_ME && (request.args == "full" || request.args == "expand");
}

void WarehousePageContent::handleRequest(const Request& request) {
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
