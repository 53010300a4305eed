/*
 * Shows the player's friends as a paged grid of cards. The section makes a slot for each friend
 * and enough pages to hold them, and its pages share that one list of slots, each showing its own
 * range. Friends who are added or removed reach the section, the slots and the first page's
 * counter through the friends manager's signals, so whoever listens must let go again on close or
 * dispose.
 */
#include "ui/books/social/FriendsPages.h"

#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "link/Content.h"
#include "quests/showme/Arrow.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "social/Identity.h"
#include "social/IdentityManager.h"
#include "social/friends/FriendsManager.h"
#include "ui/widgets/players/IdentityAvatar.h"
#include "ui/widgets/players/PlayerCard.h"

namespace zanderly::ui {

using namespace gui;

namespace {

constexpr int kMinSlots = FriendsPageContent::MIN_NUM_SLOTS;
constexpr int kMaxSlots = FriendsPageContent::MAX_NUM_SLOTS;

// Columns 239 apart from -238 stand at -238, 1 and 240, which keeps the grid centred on the page.
constexpr Point kCentre{-238, -400};
constexpr Point kOffset{239, 275};
constexpr int kPerRow = 3;

constexpr Size kCounterLabelBox{600, 52};
constexpr Size kCounterNumberBox{87, 65};
constexpr double kCounterGap = 20;
/// Below the heading, in the top row's place that the first page leaves free.
constexpr double kCounterY = -392;
constexpr double kArrowAbove = 120;

/// The range of the page after `pages` pages: nine slots on the first, twelve on each later one, without a gap.
std::pair<int, int> rangeAfter(int pages) {
    if (pages == 0)
        return {0, kMinSlots};
    // The first page holds three slots fewer than the others, so later pages start three earlier
    // than full pages would: page two covers 9 to 20, page three 21 to 32. The end of a range is
    // exclusive.
    const int from = kMaxSlots * pages - (kMaxSlots - kMinSlots);
    return {from, from + kMaxSlots};
}

} // namespace

void FriendsSection::constructed() {
    GridSection::constructed();
    for (const Ref<social::Identity>& each : G::friendsMgr->getAll())
        addContent(make<FriendsSlotContent>(each->getId()));
    // Adds pages until the last one reaches the final friend: 22 friends need ranges ending at 9,
    // 21 and 33.
    const int count = G::friendsMgr->getCount();
    while (count > 0 && lastPageEnd() < count)
        addPage(getNextPage());
    // Fills up to an even number and at least two, so a section without friends still gets two
    // pages and three become four.
    while (getNumPages() < 2 || getNumPages() % 2 == 1)
        addPage(getNextPage());
    G::friendsMgr->onAdded.add(this, &FriendsSection::addSlot);
}

// Appends a slot for the new friend. A page that is not open needs no refresh here, since its
// slots are shown when it opens.
void FriendsSection::addSlot(social::Identity& identity) {
    addContent(make<FriendsSlotContent>(identity.getId()), true);
    // A friend who arrives while the page is open takes the free slot at once, beside the counter that counts them.
    const int index = static_cast<int>(items().size()) - 1;
    // The new slot is the last one, so its index picks the page: a tenth friend has index 9 and
    // falls to the second page.
    for (const Ref<Page>& each : getPages()) {
        const auto content = each->getContent().as<PageGridContent>();
        if (content && each->isOpened() && content->from() <= index && index < content->to())
            content->refresh();
    }
}

Ref<Page> FriendsSection::getNextPage() {
    const auto [from, to] = rangeAfter(getNumPages());
    return getPage(from, to);
}

Ref<PageContent> FriendsSection::getPageContent(int from, int to) {
    return make<FriendsPageContent>(_items, from, to);
}

// The manager may already be gone when the book is torn down, hence the check before letting go of
// its signal.
void FriendsSection::dispose() {
    if (G::friendsMgr)
        G::friendsMgr->onAdded.remove(this, &FriendsSection::addSlot);
    GridSection::dispose();
}

void FriendsSlotContent::constructed() {
    PageGridSlotContent::constructed();
    G::friendsMgr->onRemoved.add(this, &FriendsSlotContent::onFriendRemoved);
}

// Compares by alias, not by equal ids, so a friend removed under another of their ids is found
// too. The slot's own onRemoved then announces the slot itself.
void FriendsSlotContent::onFriendRemoved(social::Identity& identity) {
    if (identity.isAliasOf(_id))
        onRemoved.dispatch(*this);
}

void FriendsSlotContent::show() {
    PageGridSlotContent::show();
    // Drops a card left from an earlier show, so that a repeated call does not stack two.
    discard(_card);
    _card = add(playerCard(_id));
}

void FriendsSlotContent::hide() {
    discard(_card);
    PageGridSlotContent::hide();
}

void FriendsSlotContent::dispose() {
    if (G::friendsMgr)
        G::friendsMgr->onRemoved.remove(this, &FriendsSlotContent::onFriendRemoved);
    PageGridSlotContent::dispose();
}

void FriendsPageContent::setupParams() {
    centre = kCentre;
    offset = kOffset;
    itemsPerRow = kPerRow;
}

Ref<PageGridSlotContainer> FriendsPageContent::createPageGridSlotContainer() {
    return make<PageGridSlotContainer>();
}

// False for a page that is not held by a page or section. Without a holder the section is null as
// well, so two nulls are not taken for a match.
bool FriendsPageContent::isFirstOfSection() const {
    const Ref<Page> holder = page.lock();
    const Ref<Section> section = holder ? holder->section.lock() : nullptr;
    return section && section->firstPage() == holder;
}

void FriendsPageContent::open(int alignment) {
    PageGridContent::open(alignment);
    if (isFirstOfSection()) {
        setHeader(G::cnt->getLockit(TextIds::MY_FRIENDS));
        addHelpButton(*this, [] { showHelpTip(TextIds::FRIENDS_HELP_TITLE, TextIds::FRIENDS_HELP); });
        updateCounter();
        // Both listeners are lambdas and cannot be removed by method, so close() removes them by
        // owner.
        G::friendsMgr->onAdded.add(this, [this](social::Identity&) { updateCounter(); });
        G::friendsMgr->onRemoved.add(this, [this](social::Identity&) { updateCounter(); });
    }
}

// Rebuilds the whole line instead of changing the number, because a wider number, such as 10 after
// 9, shifts the centred pair.
void FriendsPageContent::updateCounter() {
    discard(_counter);
    _counter = GUIUtil::alignTexts(
        {label(TextIds::FRIENDS_IN_THE_GAME, "describe_black_40", kCounterLabelBox),
         label(std::to_string(G::friendsMgr->getCount()), "vignette_container_brown_50", kCounterNumberBox)},
        HAlign::Center, VAlign::Middle, kCounterGap);
    // Keeps the x that the alignment worked out and sets only the height.
    add(_counter, {_counter->x(), kCounterY});
}

void FriendsPageContent::close() {
    if (G::friendsMgr) {
        G::friendsMgr->onAdded.removeOwner(this);
        G::friendsMgr->onRemoved.removeOwner(this);
    }
    PageGridContent::close();
    _counter = nullptr;
}

// Without a list of arguments, or with an empty one, any friend will do. Otherwise the second
// argument names the player, and the page answers if that friend lies in its range.
bool FriendsPageContent::canHandleRequest(const Request& request) const {
    if (request.type != Request::SHOW_ME)
        return false;
    if (!request.args.isList() || request.args.empty())
        return true;
    const std::string player = request.args[1].toText();
    const std::vector<Ref<social::Identity>> friends = G::friendsMgr->getAll();
    // Stops at the shorter of the range and the friend list: with 15 friends the page from 9 to 21
    // looks at indexes 9 to 14.
    for (int index = from(); index < to() && index < static_cast<int>(friends.size()); ++index) {
        if (G::identityMgr->obtain(friends[index]->getId())->isAliasOf(player))
            return true;
    }
    return false;
}

// Puts an arrow above the first slot that fits and stops there. The arrow is a child of the slot's
// node, so it moves with the slot.
void FriendsPageContent::handleRequest(const Request& request) {
    const bool any = !request.args.isList() || request.args.empty();
    const std::string player = any ? std::string() : request.args[1].toText();
    for (const Ref<PageGridSlotContent>& item : _items->list) {
        const auto slot = item.as<FriendsSlotContent>();
        if (!slot || (!any && slot->getId() != player))
            continue;
        const auto arrow = make<quests::Arrow>();
        arrow->setPosition(0, -kArrowAbove);
        slot->node().addChild(*arrow);
        return;
    }
}

} // namespace zanderly::ui
