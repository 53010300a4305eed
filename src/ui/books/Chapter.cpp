/*
 * Keeps the tree of pages below a book. A section holds a run of pages, and a chapter holds a flat
 * copy of its sections' pages, which can be padded to an even count. Lists hold strong references
 * downwards, while links to the parent are weak. `addSection` copies only the pages present at
 * that moment; pages added or removed later reach the chapter through `update`. That call climbs
 * from section to chapter to book, and section and chapter dispatch `onUpdated` only after the
 * level above has returned.
 */
#include "ui/books/Chapter.h"

#include "economy/alerts/AlertUri.h"
#include "gui/Elements.h"
#include "gui/MobileUIScale.h"
#include "link/Content.h"
#include "shell/G.h"
#include "ui/books/Book.h"
#include "ui/books/Page.h"
#include "ui/widgets/alerts/AlertCounter.h"
#include "ui/widgets/tooltip/Tooltip.h"

#include <algorithm>

namespace zanderly::ui {

namespace {

constexpr int kTooltipSize = 513;
constexpr Size kTitleBox{480, 52};
constexpr Point kTitleAt{-530, -26};
constexpr Point kTooltipOffset{-72, -10};

} // namespace

Ref<Section> singlePageSection(const Ref<PageContent>& content, std::string_view sectionSegment,
                               std::string_view pageSegment) {
    auto section = make<Section>();
    if (!sectionSegment.empty())
        section->uri->add(sectionSegment);
    const auto page = make<Page>();
    if (!pageSegment.empty())
        page->uri->add(pageSegment);
    page->setContent(content);
    section->addPage(page);
    return section;
}

int IPageContainer::getPageIndex(const Page& page) const {
    const auto found = std::ranges::find_if(_pages, [&](const Ref<Page>& each) { return each.get() == &page; });
    return found == _pages.end() ? -1 : static_cast<int>(found - _pages.begin());
}

Ref<Page> IPageContainer::getNextPage(const Page& page) const {
    // An absent page gives -1, which has to be refused here: index + 1 would be 0, and the
    // container's first page would pass for the next one.
    const int index = getPageIndex(page);
    return index < 0 || index + 1 >= getNumPages() ? nullptr : _pages[index + 1];
}

Ref<Page> IPageContainer::getPreviousPage(const Page& page) const {
    const int index = getPageIndex(page);
    return index <= 0 ? nullptr : _pages[index - 1];
}

std::string IPageContainer::getFormattedPageNumber(const Page& page) const {
    return text::format("{}/{}", getPageIndex(page) + 1, getNumPages());
}

void BookRadioButtonData::onSelected() {
    const auto content = make<gui::GUIContainer>();
    content->add(gui::label(_lockitId, "buttons_40", kTitleBox), kTitleAt);
    make<Tooltip>()
        ->setContainer(*content)
        .setStyleType(Tooltip::TOOLTIP_SMALL_STYLE)
        .setDimensions(kTooltipSize, Tooltip::HORIZONTAL_TOOLTIP_LEFT)
        .setTouchable(false)
        .show(_off->node().derivedPosition() + kTooltipOffset * G::uiScale->scale());
}

void BookRadioButtonData::onDeselected() {
    Tooltip::removeCurrent();
}

void Section::constructed() {
    uri = make<economy::AlertUri>();
}

// Leaves the chapter's copy of the list as it is, so call `update` once the pages are in place.
void Section::addPage(const Ref<Page>& page) {
    page->section = Weak<Section>(*this);
    page->uri->setParent(uri);
    _pages.push_back(page);
}

void Section::removePage(Page& page) {
    const int index = getPageIndex(page);
    if (index < 0)
        return;
    // The list may hold the last strong reference, so this one keeps the page alive from the erase
    // to its disposal.
    const Ref<Page> leaving = _pages[index];
    _pages.erase(_pages.begin() + index);
    takeOff(*leaving);
    leaving->dispose();
}

Book* Section::book() const {
    const Ref<Chapter> owner = chapter.lock();
    return owner ? owner->book.lock().get() : nullptr;
}

void Section::update() {
    if (const Ref<Chapter> owner = chapter.lock())
        owner->update();
    onUpdated.dispatch();
}

void Section::dispose() {
    for (const Ref<Page>& page : std::vector(_pages))
        page->dispose();
    _pages.clear();
    uri->dispose();
    onUpdated.removeAll();
}

void Chapter::constructed() {
    uri = make<economy::AlertUri>();
    alert = make<AlertCounter>();
    alert->setMouseEnabled(false);
}

void Chapter::addSection(const Ref<Section>& section) {
    section->chapter = Weak<Chapter>(*this);
    section->uri->setParent(uri);
    _sections.push_back(section);
    for (const Ref<Page>& page : section->getPages())
        _pages.push_back(page);
}

Ref<Page> Chapter::getPageWithValidUri() const {
    for (int index = 0; index < getNumPages(); ++index) {
        // An alert on the page at index 5 returns the page at 4, which is the left one of that
        // spread.
        if (_pages[index]->hasValidUri())
            return _pages[index - index % 2];
    }
    return firstPage();
}

bool Chapter::hasPageWithValidUri() const {
    return std::ranges::any_of(_pages, [](const Ref<Page>& page) { return page->hasValidUri(); });
}

// Three pages get a blank fourth, which also joins the last section and so counts among that
// section's pages. A second call finds an even count and adds nothing.
const std::vector<Ref<Page>>& Chapter::collectPages() {
    if (getNumPages() % 2 == 1 && !_sections.empty()) {
        _filler = Page::createEmpty();
        _sections.back()->addPage(_filler);
        _pages.push_back(_filler);
    }
    return _pages;
}

void Chapter::removeFiller() {
    if (const Ref<Page> filler = std::exchange(_filler, nullptr)) {
        std::erase(_pages, filler);
        if (const Ref<Section> owner = filler->section.lock())
            owner->removePage(*filler);
    }
}

void Chapter::gatherPages() {
    _pages.clear();
    for (const Ref<Section>& section : _sections)
        for (const Ref<Page>& page : section->getPages())
            _pages.push_back(page);
}

void Chapter::update() {
    // The blank page has to go before the pages are gathered again. Otherwise it would be
    // collected from its section as an ordinary page, ahead of any page added after it.
    removeFiller();
    gatherPages();
    if (const Ref<Book> owner = book.lock())
        owner->update();
    onUpdated.dispatch();
}

void Chapter::dispose() {
    // Needs the section that holds the blank page, so it runs before the sections are disposed.
    removeFiller();
    for (const Ref<Section>& section : _sections)
        section->dispose();
    _sections.clear();
    _pages.clear();
    if (bookmark)
        bookmark->dispose();
    uri->dispose();
    onUpdated.removeAll();
    book = nullptr;
}

} // namespace zanderly::ui
