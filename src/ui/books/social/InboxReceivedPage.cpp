#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "gui/grids/GUIGridScrollView.h"
#include "gui/grids/IGridSlot.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "shell/TimeManager.h"
#include "social/Identity.h"
#include "social/IdentityManager.h"
#include "social/inbox/InboxManager.h"
#include "ui/books/social/InboxPages.h"
#include "ui/widgets/players/Avatar.h"
#include "ui/widgets/players/IdentityAvatar.h"
#include "ui/widgets/players/IdentityName.h"
#include "views/Layers.h"
#include "views/effects/FloatingText.h"

#include <functional>

namespace zanderly::ui {

using namespace gui;

namespace {

constexpr std::string_view INBOX_RECEIVED_SWIPE_ID = "inbox_received_swipe_id";

constexpr Size kStatusBox{200, 35};
constexpr double kStatusY = Avatar::AVATAR_SIZE / 2 + 40;
constexpr int kNameWidth = 222;
constexpr int kNameHeight = 46;
constexpr double kIconScale = 0.57;
constexpr double kNameAbove = 26;
// The answer buttons sit on the picture's lower corners, small enough to leave the neighbouring cards alone.
constexpr double kButtonScale = 0.72;
constexpr double kButtonInset = 22;
// Dark letters in a light rim read on the paper and on every card alike.
constexpr std::string_view kFriendsNowStyle = "word_on_page_34";

/// One invitation to the player, with its sender's picture and name and the buttons that answer it. Once it has run
/// out its buttons give way to a note, also each time its line comes back into view.
class ReceivedMessageView final : public GUIContainer, public IGridSlot {
public:
    using Removal = std::function<void(GUIContainer&)>;

    ReceivedMessageView(social::InboxMessage message, const GUIContainer& page, Removal removal)
        : _message(std::move(message)), _page(page), _removal(std::move(removal)) {}

    void init() override {
        _inited = true;
        _status =
            add(label(TextIds::EXPIRED, "player_invite_orange_34", kStatusBox), {-kStatusBox.width / 2, kStatusY});
        _status->setHAlign(HAlign::Center);
        _status->setVAlign(VAlign::Middle);
        _status->setVisible(false);

        const std::string sender = _message.senderId();
        const auto avatar = add(make<IdentityAvatar>(sender));
        _avatar = avatar;
        avatar->setExtendedTouchEffect().allowAlpha().allowDefaultActionMenu().create();
        const auto name = make<IdentityName>(sender);
        name->setTextStyle("book_text_ink_30", kNameWidth, kNameHeight).create();
        avatar->add(*name, IdentityAvatar::CENTER, IdentityAvatar::TOP, 0, -kNameAbove);
        _decline = answerButton("button_sqr_red", "gui_icon_flat_cancel", ControlIds::DECLINE);
        _accept = answerButton("button_sqr_green", "gui_icon_flat_ok", ControlIds::ACCEPT);
        avatar->add(*_decline, IdentityAvatar::RIGHT, IdentityAvatar::BOTTOM, -kButtonInset, -kButtonInset,
                    kButtonScale, kButtonScale);
        avatar->add(*_accept, IdentityAvatar::LEFT, IdentityAvatar::BOTTOM, kButtonInset, -kButtonInset, kButtonScale,
                    kButtonScale);
        _decline->tapped.add(this, [this] { answer(false); });
        _accept->tapped.add(this, [this] { answer(true); });
        G::timeMgr->addToTimerAndCall(this, &ReceivedMessageView::check);
    }
    void destroy() override {
        _inited = false;
        if (G::timeMgr)
            G::timeMgr->timer.remove(this, &ReceivedMessageView::check);
        removeAllChildren(true);
        _status = nullptr;
        _avatar = nullptr;
        _accept = nullptr;
        _decline = nullptr;
    }
    bool isInited() const override { return _inited; }
    void dispose() override {
        destroy();
        GUIContainer::dispose();
    }

private:
    Ref<GUITrigger> answerButton(std::string_view style, std::string_view icon, std::string_view id) {
        auto button = make<GUITrigger>();
        button->setStyle(style).setAsset(icon, {}, kIconScale, kIconScale).allowAlpha().create();
        button->containerId = id;
        return button;
    }

    void check() {
        const std::int64_t left =
            std::int64_t{_message.expirationTimestamp()} - static_cast<std::int64_t>(G::timeMgr->getCurrentTime());
        if (left >= 0)
            return;
        G::timeMgr->timer.remove(this, &ReceivedMessageView::check);
        _accept->setVisible(false);
        _decline->setVisible(false);
        _status->setVisible(true);
        // Only the first time: the inbox has forgotten it since.
        if (!std::exchange(_timedOut, true))
            G::inboxMgr->timeout(_message.id());
    }

    void answer(bool accepted) {
        if (accepted) {
            G::inboxMgr->accept(_message.id());
            sayFriends();
        } else {
            G::inboxMgr->reject(_message.id());
        }
        _removal(*this);
    }

    /// The card goes at once, and the new friend joins the friends page only once the server has heard the answer, so
    /// a word says where the card went. The next card moves up into its place, so the word names the friend. It floats
    /// from the card's height across the middle of the page, which a long name would otherwise run past.
    void sayFriends() {
        const Ref<const GUIContainer> page = _page.lock();
        if (!_avatar || !page)
            return;
        const std::string name =
            G::identityMgr->obtain(_message.senderId())->getProperties().obtain(shell::IdentityProperty::NAME).textOr();
        const std::string words = link::LockitUtil::getTextWithParameters(
            G::cnt->getLockit(TextIds::FRIENDS_NOW),
            {Value(name.empty() ? G::cnt->getLockit(TextIds::VILLAGER) : name)});
        make<views::FloatingText>(words)
            ->setLayer(*G::layers->guiLayer)
            .setStyle(kFriendsNowStyle)
            .setPosition({page->node().derivedPosition().x, _avatar->node().derivedPosition().y})
            .show();
    }

    const social::InboxMessage _message;
    Weak<const GUIContainer> _page;
    Removal _removal;
    bool _inited = false;
    bool _timedOut = false;
    Ref<GUITextField> _status;
    Weak<IdentityAvatar> _avatar;
    Ref<GUITrigger> _accept;
    Ref<GUITrigger> _decline;
};

} // namespace

InboxReceivedInvitationsPageContent::InboxReceivedInvitationsPageContent()
    : InboxPageContent(INBOX_RECEIVED_SWIPE_ID, {TextIds::INBOX_RECEIVED_HELP_TITLE, TextIds::INBOX_RECEIVED_HELP,
                                                 TextIds::INVITATIONS_FOR_YOU, TextIds::NO_INVITATIONS_RECEIVED}) {}

void InboxReceivedInvitationsPageContent::fill() {
    clearList();
    const Weak<InboxReceivedInvitationsPageContent> self(*this);
    for (const social::InboxMessage& message :
         G::inboxMgr->obtain(shell::InboxType::INVITE_SENT, social::InboxManager::RECEIVED)) {
        list().addSlot(*make<ReceivedMessageView>(message, *this, [self](GUIContainer& view) {
            if (const Ref<InboxReceivedInvitationsPageContent> page = self.lock())
                page->removeView(view);
        }));
    }
    showInfoIfEmpty();
}

void InboxReceivedInvitationsPageContent::removeView(GUIContainer& view) {
    if (!isOpened())
        return;
    if (auto* slot = dynamic_cast<IGridSlot*>(&view))
        list().removeSlot(*slot);
    showInfoIfEmpty();
}

} // namespace zanderly::ui
