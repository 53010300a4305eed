/*
 * Runs a book of chapters and pages that shows one spread at a time, a left page and the one after
 * it. create builds the layers, addChapter fills them, open picks the first spread and close
 * clears the book again. _currentIndex is the index of the left page in the flat list _pages.
 * Flips move that index first and then let the PageFlipper take over, while gotoPages swaps the
 * pages themselves, opening and closing chapters and sections as their borders are crossed.
 * Bookmarks and swipes take the first route, open and update the second.
 */
#include "ui/books/Book.h"

#include "economy/alerts/AlertUri.h"
#include "gui/Elements.h"
#include "gui/MobileUIScale.h"
#include "gui/scroll/SwipeUtil.h"
#include "link/Content.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/events/ShowMeEvent.h"
#include "ui/books/Page.h"
#include "ui/books/PageFlipper.h"
#include "ui/widgets/alerts/AlertCounter.h"

namespace zanderly::ui {

using namespace gui;

namespace {

constexpr std::string_view kPageSwipe = "hud_book_page_id";
constexpr std::string_view kShieldSwipe = "dummy_hud_book_page_id";

constexpr double kBookmarkX = 860;
constexpr double kFirstBookmarkY = -361;
constexpr double kBookmarkSpacing = 161;
constexpr Point kBookmarkCounterOffset{50, -50};

// The area of the pages that takes swipes, around the book's middle, in stage pixels at a UI scale of 1.
constexpr double kSwipeHalfWidth = 804;
constexpr double kSwipeAbove = 538;
constexpr double kSwipeBelow = 634;
constexpr double kSwipeStep = 200;

} // namespace

void Book::constructed() {
    GUIContainer::constructed();
    uri = make<economy::AlertUri>();
    reinitAfterReload();
}

void Book::setFlipper(PageFlipper& flipper) {
    _flipper = flipper;
}

int Book::getTitleId() const {
    return G::cnt->getData(T::BOOK_TABS, _id)["tab_text_id"].toInt32();
}

void Book::create() {
    _bookmarks = add(make<RadioButtonGroup>(Weak<vexlin::Node>(node())));
    _chapters.clear();
    _pages.clear();
    setupLayers();
    setupCover();
    setupBackPaper();
    setupFrontPaper();
    setupSpine();
}

void Book::setupLayers() {
    // Added from back to front: unselected bookmarks lie below the pages, selected ones above
    // them.
    for (Ref<GUIContainer>* layer : {&_cover, &_bookmarksOff, &_backPage, &_spine, &_frontPage, &_bookmarksOn, &_top})
        *layer = add(make<GUIContainer>());
    _bookmarksOn->setMouseEnabled(false);
}

void Book::addChapter(const Ref<Chapter>& chapter, const Ref<Bookmark>& bookmark) {
    // A chapter's index is its place in the order of the addChapter calls. Its bookmark shares it
    // and its pages are appended in the same order, so chapters must be added in the order they
    // are to appear.
    const int index = static_cast<int>(_chapters.size());
    bookmark->chapter = Weak<Chapter>(*chapter);
    bookmark->index = index;
    chapter->index = index;
    chapter->book = Weak<Book>(*this);
    chapter->bookmark = bookmark;
    chapter->uri->setParent(uri);
    _chapters.push_back(chapter);
    for (const Ref<Page>& page : chapter->collectPages())
        _pages.push_back(page);

    // The third bookmark, index 2, sits at -361 + 161 * 2 = -39. A negative _alignment puts the
    // bookmarks on the other side and mirrors their images.
    const Point at{kBookmarkX * _alignment, kFirstBookmarkY + kBookmarkSpacing * index};
    const auto off = asset(bookmark->imgOff);
    // Inserted at the bottom, so each later bookmark lies beneath the ones before it.
    _bookmarksOff->addChildAt(*off, 0);
    off->setPosition(at);
    off->setScaleX(_alignment);
    const auto on = _bookmarksOn->add(asset(bookmark->imgOn), at);
    on->setScaleX(_alignment);
    on->setVisible(false);
    _bookmarksOn->add(icon(bookmark->icon), at)->setMouseEnabled(false);
    chapter->alert->update();
    _bookmarksOn->add(chapter->alert, at + Point{kBookmarkCounterOffset.x * _alignment, kBookmarkCounterOffset.y});

    _bookmarks->addCustomButtonToGroup(*make<BookRadioButtonData>(*bookmark, *on, *off));
    _bookmarks->selected.add(this, &Book::onBookmarkSelected);
}

void Book::open(const std::optional<Request>& request) {
    // Bound before the first page change, since flipBy uses the flipper only for the book it is
    // bound to.
    if (const Ref<PageFlipper> flipper = _flipper.lock())
        flipper->setBook(*this);
    registerSwipes();
    const int handler = getPageIndexWithValidRequest(request);
    if (handler >= 0) {
        gotoPages(makePageIndexEven(handler));
        _pages[handler]->handleRequest(*request);
    } else if (request) {
        gotoPages(indexOfRequest(*request));
    } else {
        gotoPages(getPageIndexWithValidUri());
    }
    showBookmarks(_chapters.size() > 1);
    _opened = true;
}

int Book::indexOfRequest(const Request& request) const {
    // A spread that no longer exists, say after its goods were spent, gives way to the nearest one that does.
    const double wanted = request.args.toNumber();
    // A request that is not a whole number above zero, such as 2.5, opens the start.
    if (!request.args.isNumber() || wanted != std::floor(wanted) || wanted <= 0 || getNumPages() == 0)
        return 0;
    const int last = makePageIndexEven(getNumPages() - 1);
    // Compared as a double before the conversion, so a huge number cannot overflow. With 7 pages
    // last is 6, and a request for 9 gives 6.
    return wanted >= last ? last : makePageIndexEven(toInt32(wanted));
}

void Book::showBookmarks(bool shown) {
    _bookmarksOff->setVisible(shown);
    _bookmarksOn->setVisible(shown);
}

void Book::moveTo(const Request& request) {
    const int handler = getPageIndexWithValidRequest(request);
    if (handler < 0) {
        flipToPage(indexOfRequest(request));
        return;
    }
    const int spread = makePageIndexEven(handler);
    const Ref<Page> page = _pages[handler];
    if (page->isOpened() && spread == _currentIndex) {
        page->handleRequest(request);
        return;
    }
    flipToPage(spread);
    // During a flip the page may not be open yet, so the request waits for the end. The weak
    // reference covers a page that goes away in the meantime.
    if (const Ref<PageFlipper> flipper = _flipper.lock(); flipper && flipper->isFlipping())
        flipper->onFinished.addOnce(this, [page = Weak<Page>(page), request] {
            if (const Ref<Page> target = page.lock())
                target->handleRequest(request);
        });
    else
        page->handleRequest(request);
}

void Book::update() {
    // Held across the rebuild so that the book can return to the same spread. An index that is not
    // above zero leads to the start.
    const Ref<Page> left = _left;
    _pages.clear();
    for (const Ref<Chapter>& chapter : _chapters)
        for (const Ref<Page>& page : chapter->collectPages())
            _pages.push_back(page);
    const int index = left ? getPageIndex(*left) : -1;
    gotoPages(index > 0 ? index : 0);
    onUpdated.dispatch();
}

void Book::close() {
    if (const Ref<PageFlipper> flipper = _flipper.lock())
        flipper->clean();
    G::swipeUtil->unregisterFromSwiping(this, kPageSwipe);
    G::swipeUtil->unregisterFromSwiping(this, kShieldSwipe);
    _opened = false;
    clear();
}

void Book::clear() {
    onUpdated.removeAll();
    // clear can run on a book already cleared, as when dispose follows close, so the group may be
    // null.
    if (_bookmarks)
        _bookmarks->selected.removeOwner(this);
    for (const Ref<Chapter>& chapter : _chapters)
        chapter->dispose();
    _chapters.clear();
    _pages.clear();
    _currentIndex = 0;
    _left = nullptr;
    _right = nullptr;
    removeAllChildren(true);
    _bookmarks = nullptr;
    // The layers were removed with the other children; create must run again before chapters are
    // added.
    for (Ref<GUIContainer>* layer : {&_cover, &_bookmarksOff, &_backPage, &_spine, &_frontPage, &_bookmarksOn, &_top})
        *layer = nullptr;
}

void Book::dispose() {
    cleanBeforeReload();
    clear();
    GUIContainer::dispose();
    onUpdated.removeAll();
}

void Book::cleanBeforeReload() {
    willReload = true;
    G::eventBus->removeEventListener(shell::ShowMeEvent::TYPE, this, &Book::onShowMe);
}

void Book::reinitAfterReload() {
    willReload = false;
    G::eventBus->addEventListener(shell::ShowMeEvent::TYPE, this, &Book::onShowMe);
}

void Book::onShowMe(const shell::ShowMeEvent& event) {
    handleShowMe(event);
}

// The caller has already moved _currentIndex. Without a flipper bound to this book, gotoPages is
// called with that same index; it still swaps the pages, because it compares against _left and
// _right and not against the index.
void Book::flipBy(int offset, bool newChapter) {
    if (const Ref<PageFlipper> flipper = _flipper.lock(); flipper && flipper->isBoundTo(*this))
        flipper->flipBy(offset, newChapter);
    else
        gotoPages(_currentIndex);
}

void Book::flipToNextPage() {
    if (!canGotoDifferentPage() || !hasNextPage())
        return;
    const Chapter* before = getCurrentChapter();
    _currentIndex += 2;
    const Chapter* after = getCurrentChapter();
    flipBy(1, before != after);
    // The index already lies in the new chapter, so if select reports back through
    // onBookmarkSelected, flipToChapter returns at once and no second flip starts.
    if (before != after && after && _bookmarks)
        _bookmarks->select(after->index);
}

void Book::flipToPreviousPage() {
    if (!canGotoDifferentPage() || !hasPreviousPage())
        return;
    const Chapter* before = getCurrentChapter();
    _currentIndex -= 2;
    const Chapter* after = getCurrentChapter();
    flipBy(-1, before != after);
    if (before != after && after && _bookmarks)
        _bookmarks->select(after->index);
}

void Book::onBookmarkSelected(const Value& id) {
    flipToChapter(toInt32(id.toNumber()));
}

void Book::flipToChapter(int chapterIndex) {
    const Chapter* current = getCurrentChapter();
    if (chapterIndex < 0 || chapterIndex >= static_cast<int>(_chapters.size()) ||
        (current && current->index == chapterIndex))
        return;
    const Ref<Page> target = _chapters[chapterIndex]->getPageWithValidUri();
    if (!target)
        return;
    _currentIndex = getPageIndex(*target);
    // The offset counts chapters here: from chapter 3 to chapter 1 it is -2. With no current
    // chapter it counts from 0.
    flipBy(chapterIndex - (current ? current->index : 0), true);
}

void Book::flipToPage(int pageIndex) {
    if (pageIndex == _currentIndex)
        return;
    // Two pages make a spread, so going from page 2 to page 8 is a flip by 3.
    const int offset = (pageIndex - _currentIndex) / 2;
    _currentIndex = pageIndex;
    flipBy(offset, false);
}

void Book::gotoNextPage() {
    if (canGotoDifferentPage() && hasNextPage())
        gotoPages(_currentIndex + 2);
}

void Book::gotoPreviousPage() {
    if (canGotoDifferentPage() && hasPreviousPage())
        gotoPages(_currentIndex - 2);
}

void Book::gotoChapter(int chapterIndex) {
    const Chapter* current = getCurrentChapter();
    if (chapterIndex < 0 || chapterIndex >= static_cast<int>(_chapters.size()) ||
        (current && current->index == chapterIndex))
        return;
    if (const Ref<Page> target = _chapters[chapterIndex]->getPageWithValidUri())
        gotoPages(getPageIndex(*target));
}

void Book::gotoPages(int pageIndex) {
    // An index outside the list leaves the shown pages as they are, and so does 0 in an empty
    // book.
    if (pageIndex < 0 || pageIndex >= getNumPages())
        return;
    _currentIndex = pageIndex;
    const Ref<Page> oldLeft = _left;
    const Ref<Page> oldRight = _right;
    const Ref<Section> leftSection = oldLeft ? oldLeft->section.lock() : nullptr;
    const Ref<Chapter> oldChapter = leftSection ? leftSection->chapter.lock() : nullptr;
    const Ref<Section> rightSection = oldRight ? oldRight->section.lock() : nullptr;

    const Ref<Page> left = _pages[pageIndex];
    if (left != oldLeft) {
        _left = left;
        const Ref<Section> section = left->section.lock();
        const Ref<Chapter> chapter = section ? section->chapter.lock() : nullptr;
        // The old chapter closes before the new one opens, and the chapter opens before its
        // section.
        if (chapter != oldChapter) {
            if (oldChapter)
                oldChapter->onClose();
            if (chapter) {
                chapter->onOpen();
                _bookmarks->select(chapter->index);
            }
        }
        if (section != leftSection) {
            if (leftSection)
                leftSection->onClose();
            if (section)
                section->onOpen();
        }
        _frontPage->add(left);
        left->open(Page::ALIGN_LEFT);
    }
    const Ref<Page> right = pageIndex + 1 < getNumPages() ? _pages[pageIndex + 1] : nullptr;
    if (right != oldRight) {
        _right = right;
        const Ref<Section> section = right ? right->section.lock() : nullptr;
        if (section != rightSection) {
            if (rightSection)
                rightSection->onClose();
            if (section)
                section->onOpen();
        }
        if (right) {
            _frontPage->add(right);
            right->open(Page::ALIGN_RIGHT);
        }
    }
    // Old pages close last. A page that moved to the other side is still in use and is spared, and
    // one already closed is not closed twice.
    for (const Ref<Page>& old : {oldLeft, oldRight}) {
        if (old && old != _left && old != _right && old->isOpened()) {
            takeOff(*old);
            old->close();
        }
    }
}

bool Book::canGotoDifferentPage() const {
    for (const Ref<Page>& page : {_left, _right}) {
        // Content that is not ready holds the book on its spread; an absent page or one without
        // content does not.
        if (page && page->getContent() && !page->getContent()->isReady())
            return false;
    }
    return true;
}

int Book::getPageIndexWithValidUri() const {
    for (int index = 0; index < getNumPages(); ++index) {
        if (_pages[index]->hasValidUri())
            return makePageIndexEven(index);
    }
    return 0;
}

int Book::getPageIndexWithValidRequest(const std::optional<Request>& request) const {
    if (!request)
        return -1;
    for (int index = 0; index < getNumPages(); ++index) {
        // The page's own index is returned, not its spread's, because the caller passes the
        // request to that page.
        if (_pages[index]->canHandleRequest(*request))
            return index;
    }
    return -1;
}

Chapter* Book::getCurrentChapter() const {
    const Ref<Page> page = getCurrentPage();
    return page ? page->chapter() : nullptr;
}

Section* Book::getCurrentSection() const {
    const Ref<Page> page = getCurrentPage();
    return page ? page->section.lock().get() : nullptr;
}

Ref<Page> Book::getCurrentPage() const {
    // In an empty book even index 0 fails this test and gives null, which the chapter and section
    // getters pass on.
    return _currentIndex >= 0 && _currentIndex < getNumPages() ? _pages[_currentIndex] : nullptr;
}

void Book::registerSwipes() {
    // The shield accepts a swipe starting anywhere, on both axes, and has no move handler, so by
    // itself it turns no page. Page swipes are horizontal and must start within the area of
    // acceptsSwipe.
    const auto shield = [](Point) { return true; };
    G::swipeUtil->registerForSwiping(this, kShieldSwipe, gui::SwipeAxis::X, {.start = shield});
    G::swipeUtil->registerForSwiping(this, kShieldSwipe, gui::SwipeAxis::Y, {.start = shield});
    G::swipeUtil->registerForSwiping(this, kPageSwipe, gui::SwipeAxis::X,
                                     {.start = [this](Point finger) { return acceptsSwipe(finger); },
                                      .move = [this](const gui::Swipe& swipe) { onSwipeMove(swipe.swipeDistance); }});
}

bool Book::acceptsSwipe(Point stagePoint) const {
    const double scale = G::uiScale->scale();
    const Point middle{derivedX(), derivedY()};
    // At a scale of 0.5 the area reaches 402 to either side, 269 up and 317 down from the middle.
    return stagePoint.x >= middle.x - kSwipeHalfWidth * scale && stagePoint.x <= middle.x + kSwipeHalfWidth * scale &&
           stagePoint.y >= middle.y - kSwipeAbove * scale && stagePoint.y <= middle.y + kSwipeBelow * scale;
}

void Book::onSwipeMove(double distance) {
    // The smaller the scale, the longer the distance needed: 400 at 0.5, 100 at 2.
    if (std::abs(distance) < kSwipeStep / G::uiScale->scale())
        return;
    // Ended before the flip, so that the rest of the same drag does not turn further pages. A
    // positive distance goes back.
    G::swipeUtil->breakSwipe(kPageSwipe);
    if (distance > 0)
        flipToPreviousPage();
    else
        flipToNextPage();
}

} // namespace zanderly::ui
