/*
 * Shows inbox messages as a scrolling grid of cards with a title, a help button and a scroll bar.
 * Opening builds the list, fills it once and then refills it whenever the inbox manager reports an
 * update. Swipes pass through acceptsSwipe, and closing undoes the registrations before the list
 * is dropped.
 */
#include "ui/books/social/InboxPages.h"

#include "gui/Elements.h"
#include "gui/MobileUIScale.h"
#include "gui/grids/GUIGridScrollView.h"
#include "gui/scroll/GUIScrollBar.h"
#include "gui/scroll/SwipeUtil.h"
#include "link/Content.h"
#include "shell/G.h"
#include "social/inbox/InboxManager.h"

namespace zanderly::ui {

using namespace gui;

namespace {

constexpr Size kTitleBox{534, 100};
constexpr Point kTitleAt{-kTitleBox.width / 2, -552};
/// The middle of the first line of cards.
constexpr Point kListAt{0, -290};
constexpr double kInfoY = 50;

// Lines beyond the window shrink and fade within half a line; only the lines inside it take touches.
constexpr std::array<int, 4> kOutside{-2, -1, 3, 4};
constexpr PositionParams kGone{.scaleX = -1, .scaleY = -1, .alpha = -2};

// Where a swipe may begin, about the page's middle.
constexpr double kSwipeLeft = 400;
constexpr double kSwipeRight = 374;
constexpr double kSwipeAbove = 446;
constexpr double kSwipeBelow = 822;

constexpr double kBarLength = InboxPageContent::OFFSET_Y * InboxPageContent::MAX_VISIBLE_POSITIONS;
/// On the page's edge towards the spine, level with the top of the first line.
constexpr Point kBarAt{386, kListAt.y - InboxPageContent::OFFSET_Y / 2};

} // namespace

void InboxPageContent::open(int alignment) {
    PageContent::open(alignment);
    showBookPageNumber(*this);
    addHelpButton(*this, [title = _texts.helpTitle, text = _texts.help] { showHelpTip(title, text); });
    const auto title = add(label(_texts.title, "book_text_36", kTitleBox), kTitleAt);
    title->setHAlign(HAlign::Center);
    title->setVAlign(VAlign::Middle);

    // The list must exist and have its positions set before fill() puts cards in it and before the
    // scroll bar takes it as target.
    _list = make<GUIGridScrollView>(true);
    _list->initialize({OFFSET_X, OFFSET_Y}, MAX_VISIBLE_POSITIONS, MAX_IN_LINE);
    for (const int position : kOutside)
        _list->setPositionParams(position, kGone);
    G::swipeUtil->registerScrollView(this, _swipeId, gui::SwipeAxis::Y, *_list,
                                     [this](Point finger) { return acceptsSwipe(finger); });
    fill();

    _scrollBar = make<GUIVerticalScrollBar>(kBarLength);
    _scrollBar->setStyle("swipe_bar").setTarget(*_list).allowAlpha().create();
    addChild(*_scrollBar);
    // The bar changes sides with the page: alignment 1 puts it at -386, alignment -1 at 386.
    _scrollBar->setPosition({kBarAt.x * -alignment, kBarAt.y});
    add(_list, kListAt);
    // The signal covers later updates; the messages already there came with the direct call above.
    G::inboxMgr->onMessagesUpdated.add(this, &InboxPageContent::fill);
}

// Refuses when the list is gone or has too few children to scroll. Otherwise the finger must lie
// in a box around the page that grows with the interface scale: at scale 0.5 and a page at x 600,
// from 400 to 787.
bool InboxPageContent::acceptsSwipe(Point stagePoint) const {
    if (!_list || _list->getChildrenAmount() <= MAX_VISIBLE_POSITIONS)
        return false;
    const double scale = G::uiScale->scale();
    const Point at = node().derivedPosition();
    return stagePoint.x >= at.x - kSwipeLeft * scale && stagePoint.x <= at.x + kSwipeRight * scale &&
           stagePoint.y >= at.y - kSwipeAbove * scale && stagePoint.y <= at.y + kSwipeBelow * scale;
}

// Takes the empty notice away with the cards, so it does not stay over messages that arrive later.
// Needs an open page, as the list is null after close().
void InboxPageContent::clearList() {
    _list->removeAllChildren(true);
    removeInfo();
}

// Belongs after the cards are added, since it judges by the list's children.
void InboxPageContent::showInfoIfEmpty() {
    if (_list->getChildrenAmount() == 0)
        setInfo("social_book_no_messages", G::cnt->getLockit(_texts.empty), kInfoY);
}

void InboxPageContent::close() {
    G::inboxMgr->flush();
    G::inboxMgr->onMessagesUpdated.remove(this, &InboxPageContent::fill);
    // The registration holds the list and a callback into this page, so it ends before the list is
    // released.
    G::swipeUtil->unregisterFromSwiping(this, _swipeId);
    PageContent::close();
    _list = nullptr;
    _scrollBar = nullptr;
}

} // namespace zanderly::ui
