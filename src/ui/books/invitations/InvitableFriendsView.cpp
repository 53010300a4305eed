/*
 * Shows a paged list of friends to invite and keeps track of which are chosen. A request given to
 * update() supplies the rows, the base class turns them into slots through createSlot(), and each
 * slot reports its taps back to onSlotChanged(). The set of chosen ids is the source for new slots
 * and for the invitation, while _count mirrors its size for the button and the select-all box.
 * While that box is ticked, newly fetched rows are chosen as they arrive.
 */
#include "ui/books/invitations/InvitableFriendsView.h"

#include "gui/Elements.h"
#include "gui/MobileUIScale.h"
#include "gui/grids/GUIGridPageContainer.h"
#include "gui/scroll/GUIScrollBar.h"
#include "gui/scroll/GUIScrollView.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "social/requests/PaginalRequest.h"
#include "ui/books/Page.h"
#include "ui/widgets/controls/Checkbox.h"
#include "ui/widgets/players/Avatar.h"
#include "ui/widgets/players/Name.h"

namespace zanderly::ui {

using namespace gui;

namespace {

constexpr Point kSlotPitch{234, 307};
constexpr int kVisibleLines = 2;
constexpr int kSlotsInLine = 3;

constexpr std::string_view kFrameStyle = "gui_polaroid_front_small";
constexpr std::string_view kNameStyle = "book_text_ink_30";
constexpr int kNameWidth = 184;
constexpr int kNameHeight = 60;
constexpr double kNameAbove = 122;

/// The first line's middle, below the view's origin.
constexpr double kListTop = 150;
// The bar begins at the upper edge of the first line: 150 - 307 / 2 = -3.5.
constexpr Point kScrollBarAt{-362, kListTop - kSlotPitch.y / 2};
constexpr int kSendWidth = 420;
constexpr Point kSendAt{0, 730};
constexpr Point kThrobberAt{kSendWidth / 2.0 + 60, kSendAt.y};
constexpr double kThrobberScale = 0.5;
constexpr Size kSelectAllBox{300, 64};
constexpr double kSelectAllY = 640;
constexpr double kCheckboxScale = 0.6;
constexpr double kCheckboxSize = 150 * kCheckboxScale;
constexpr double kCheckboxGap = 20;
/// In the box's own units, so that the reach stays clear of the list and the send button.
constexpr double kCheckboxReach = 75;

constexpr std::string_view kEmptyImage = "social_book_no_invites";
constexpr double kInfoY = -60;

constexpr Rect kSwipeArea{-400, -100, 770, 700};

} // namespace

InvitableFriendSlot::InvitableFriendSlot(Value row, bool chosen, Callback callback)
    : _row(std::move(row)), _callback(std::move(callback)), _chosen(chosen) {
    _avatar = make<SelectableAvatar>([this](SelectableAvatar& avatar) { onAvatarTapped(avatar); });
}

void InvitableFriendSlot::init() {
    // The picture and name are made at the first init() only. destroy() merely hides the slot, so
    // a later init() just shows it again.
    if (!_inited) {
        _inited = true;
        _avatar->setStyle(kFrameStyle).setUrl(_row["picture"].textOr()).allowAlpha().create();
        add(_avatar);
        // A choice made before the avatar was created has only been recorded, and is applied here.
        if (_chosen)
            _avatar->select();
        const auto name = make<Name>();
        name->setTextStyle(kNameStyle, kNameWidth, kNameHeight).setName(_row["name"].textOr()).create();
        add(name, {0, -kNameAbove});
    }
    setVisible(true);
    setMouseEnabled(true);
}

void InvitableFriendSlot::destroy() {
    setVisible(false);
    setMouseEnabled(false);
}

void InvitableFriendSlot::select() {
    // The choice is stored even without a finished avatar, so selectAll() can address slots that
    // have not been initialised.
    _chosen = true;
    if (_inited)
        _avatar->select();
}

void InvitableFriendSlot::unselect() {
    _chosen = false;
    if (_inited)
        _avatar->unselect();
}

void InvitableFriendSlot::onAvatarTapped(SelectableAvatar& avatar) {
    // The avatar carries the new state by the time it reports the tap, and the slot copies it
    // before the callback reads isSelected().
    _chosen = avatar.isSelected();
    // Calls a local copy, which stays alive even if the callback disposes this slot and so clears
    // _callback.
    if (const Callback callback = _callback)
        callback(*this, _row["id"].toText());
}

void InvitableFriendSlot::dispose() {
    _callback = {};
    GUIContainer::dispose();
}

InvitableFriendsView::InvitableFriendsView(PageContent& page)
    : ScrollablePaginalAbstractView(kSlotPitch, kVisibleLines, kSlotsInLine), _page(page) {}

void InvitableFriendsView::constructed() {
    ScrollablePaginalAbstractView::constructed();
    scrollView().setY(kListTop);
    _controls = add(make<GUIContainer>());
    _scrollBar = _controls->add(make<GUIVerticalScrollBar>(kSlotPitch.y * kVisibleLines), kScrollBarAt);
    _scrollBar->setStyle("swipe_bar").setTarget(scrollView()).allowAlpha().create();

    const Ref<GUITextField> caption = label(TextIds::CHOOSE_ALL, "book_text_36", kSelectAllBox);
    caption->setMultiline(false);
    caption->setHAlign(HAlign::Left);
    caption->setVAlign(VAlign::Middle);
    const double captionWidth = std::min(kSelectAllBox.width, caption->getProperTextWidth());
    // Centres caption, gap and box as one group. A caption 200 wide gives left = -(200 + 20 + 90)
    // / 2 = -155; the box's middle is then at -155 + 200 + 20 + 45 = 110 and its right edge at
    // 155.
    const double left = -(captionWidth + kCheckboxGap + kCheckboxSize) / 2;
    _controls->add(caption, {left, kSelectAllY - kSelectAllBox.height / 2});
    _checkbox = make<Checkbox>();
    _checkbox->setStyle("container_sqr_small_hollow")
        .setThick("gui_icon_flat_ok_big", 1 / kCheckboxScale, 1 / kCheckboxScale)
        .extendHitmask(kCheckboxReach)
        .create();
    _checkbox->setScale(kCheckboxScale);
    _controls->add(_checkbox, {left + captionWidth + kCheckboxGap + kCheckboxSize / 2, kSelectAllY});
    // Ticked before the listener is added, because onCheckboxChanged() leads to
    // updateSendButton(), and _send does not exist yet. Starting ticked means that the first rows
    // to arrive are all chosen.
    _checkbox->check();
    _checkbox->onChanged.add(this, &InvitableFriendsView::onCheckboxChanged);
    // Over the check box's widened reach.
    _send = _controls->add(button("button_green", kSendWidth, "", "buttons_40"), kSendAt);
    _send->tapped.add(this, &InvitableFriendsView::onSend);
    onUpdated.add(this, &InvitableFriendsView::onShown);
    updateSendButton();
}

void InvitableFriendsView::update(social::PaginalRequest& request) {
    _controls->setVisible(true);
    scrollView().setVisible(true);
    if (const Ref<PageContent> page = _page.lock())
        page->removeInfo();
    // The failure listener moves from the old request to the new one, so a late failure of the old
    // one cannot remove the throbber of the new.
    if (const Ref<social::PaginalRequest> previous = _request.lock())
        previous->onRequestFailed.remove(this, &InvitableFriendsView::onFailed);
    _request = request;
    request.onRequestFailed.add(this, &InvitableFriendsView::onFailed);
    ScrollablePaginalAbstractView::update(request);
    requestNext();
    // A request that is already finished and has no rows shows the empty message at once, without
    // waiting for an update.
    if (request.isLast() && request.getRequestData().empty())
        showEmpty();
}

void InvitableFriendsView::requestNext() {
    ScrollablePaginalAbstractView::requestNext();
    // The throbber appears only if the base class really left a request under way; updateView() or
    // onFailed() takes it off.
    if (const Ref<social::PaginalRequest> request = _request.lock(); request && request->isPending())
        addThrobber(kThrobberAt, kThrobberScale, kThrobberScale);
}

void InvitableFriendsView::updateView() {
    removeThrobber();
    if (fetchedCount() > 0)
        ScrollablePaginalAbstractView::updateView();
    else
        showEmpty();
}

void InvitableFriendsView::onFailed() {
    removeThrobber();
}

int InvitableFriendsView::fetchedCount() const {
    const Ref<social::PaginalRequest> request = _request.lock();
    return request ? static_cast<int>(request->getRequestData().size()) : 0;
}

void InvitableFriendsView::showEmpty() {
    // Hides the bar, box and button together; update() shows them again for the next request.
    _controls->setVisible(false);
    if (const Ref<PageContent> page = _page.lock())
        page->setInfo(kEmptyImage, G::cnt->getLockit(TextIds::NO_FRIEND_LEFT_TO_INVITE), kInfoY);
}

Ref<IGridSlot> InvitableFriendsView::createSlot(const Value& item) {
    return make<InvitableFriendSlot>(
        item, isChosen(item["id"].toText()),
        [this](InvitableFriendSlot& slot, const std::string& id) { onSlotChanged(slot, id); });
}

std::vector<Ref<InvitableFriendSlot>> InvitableFriendsView::slots() const {
    std::vector<Ref<InvitableFriendSlot>> shown;
    // The cast to a reference would throw for another type, and holds because createSlot() makes
    // only this one.
    forEach([&](IGridSlot& slot) { shown.emplace_back(dynamic_cast<InvitableFriendSlot&>(slot)); });
    return shown;
}

void InvitableFriendsView::selectAll() {
    for (const Ref<InvitableFriendSlot>& slot : slots())
        slot->select();
    // The set is rebuilt from every fetched row, not from the slots, so friends without a slot are
    // chosen too. The count is taken from the set, where a repeated id counts once.
    _chosen.clear();
    if (const Ref<social::PaginalRequest> request = _request.lock())
        for (const Value row : request->getRequestData().items())
            _chosen.insert(row["id"].toText());
    _count = static_cast<int>(_chosen.size());
    updateSendButton();
}

void InvitableFriendsView::unselectAll() {
    for (const Ref<InvitableFriendSlot>& slot : slots())
        slot->unselect();
    _chosen.clear();
    _count = 0;
    updateSendButton();
}

void InvitableFriendsView::onShown() {
    // Runs after each update of the list. With the box ticked and 12 of 12 chosen, a further 12
    // rows bring the choice to 24; with it unticked, the new rows stay unchosen.
    if (_checkbox->isChecked())
        selectAll();
}

void InvitableFriendsView::onCheckboxChanged(bool ticked) {
    if (ticked)
        selectAll();
    else
        unselectAll();
}

void InvitableFriendsView::onSlotChanged(InvitableFriendSlot& slot, const std::string& id) {
    if (slot.isSelected()) {
        // The count moves only if the set really changed, so a repeated report of the same state
        // leaves it right.
        if (_chosen.insert(id).second)
            ++_count;
    } else if (_chosen.erase(id) > 0) {
        --_count;
    }
    // The box is ticked exactly when the count equals the rows fetched so far. With 24 rows all
    // chosen, dropping one gives 23 and unticks it; choosing that friend again ticks it.
    if (_count == fetchedCount())
        _checkbox->check();
    else
        _checkbox->uncheck();
    updateSendButton();
}

void InvitableFriendsView::updateSendButton() {
    _send->setText(link::LockitUtil::getTextWithParameters(G::cnt->getLockit(TextIds::INVITE_NAMED), {Value(_count)}));
    if (_count > 0)
        _send->enable();
    else
        _send->disable();
}

void InvitableFriendsView::onSend() {
    // The ids go out in the set's sorted order, not in the order of the list or of the taps.
    onInvite.dispatch(std::vector<std::string>(_chosen.begin(), _chosen.end()));
}

Rect InvitableFriendsView::getSwipeRect() const {
    // The area is given in layout units and follows the interface scale: at 0.5 it starts 200 left
    // of and 50 above the view and measures 385 by 350.
    const double scale = G::uiScale->scale();
    return {derivedX() + kSwipeArea.x * scale, derivedY() + kSwipeArea.y * scale, kSwipeArea.width * scale,
            kSwipeArea.height * scale};
}

void InvitableFriendsView::dispose() {
    onUpdated.remove(this, &InvitableFriendsView::onShown);
    if (_checkbox)
        _checkbox->onChanged.remove(this, &InvitableFriendsView::onCheckboxChanged);
    if (_send)
        _send->tapped.remove(this, &InvitableFriendsView::onSend);
    // The request is not owned here and may live on, so it must not keep a listener to this view.
    if (const Ref<social::PaginalRequest> request = _request.lock())
        request->onRequestFailed.remove(this, &InvitableFriendsView::onFailed);
    if (const Ref<PageContent> page = _page.lock())
        page->removeInfo();
    onInvite.removeAll();
    ScrollablePaginalAbstractView::dispose();
}

} // namespace zanderly::ui
