/*
 * Gathers the player's pending invitations and the answers to earlier ones into one list and
 * builds a view for each. fill() takes the messages from G::inboxMgr, viewOf() chooses the view by
 * message type, and the scroll list takes each view as a slot. The shared base view lays out card
 * and status line in init(), and asks its subclasses for the player's id and the status through
 * getId() and setupStatus(). Each view keeps its own message, so init() can build the content
 * again after destroy() has cleared it.
 */
#include "gui/Elements.h"
#include "gui/grids/GUIGridScrollView.h"
#include "gui/grids/IGridSlot.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "shell/TimeManager.h"
#include "social/inbox/InboxManager.h"
#include "ui/books/social/InboxPages.h"
#include "ui/widgets/players/Avatar.h"
#include "ui/widgets/players/IdentityAvatar.h"
#include "ui/widgets/players/PlayerCard.h"

#include <limits>

namespace zanderly::ui {

using namespace gui;
namespace InboxType = shell::InboxType;

namespace {

constexpr std::string_view INBOX_SENT_SWIPE_ID = "inbox_sent_swipe_id";

constexpr Size kStatusBox{200, 35};
/// Below the picture, and below the level and badge on its lower corners.
constexpr double kStatusY = Avatar::AVATAR_SIZE / 2 + 40;

/// One entry of the sent page: the card of the player whom it concerns and a line about it, built only while its line
/// is near the window.
class ReceivedMessageView : public GUIContainer, public IGridSlot {
public:
    explicit ReceivedMessageView(social::InboxMessage message) : _message(std::move(message)) {}

    void init() override {
        _inited = true;
        // The base getId() gives an empty id, and then the entry has no card, only what
        // setupStatus() adds.
        if (const std::string id = getId(); !id.empty())
            add(playerCard(id));
        setupStatus();
    }
    // dispose() comes through here too, perhaps after an earlier destroy() or without any init(),
    // so this has to work on a view that holds nothing.
    void destroy() override {
        _inited = false;
        removeAllChildren(true);
        _status = nullptr;
    }
    bool isInited() const override { return _inited; }
    void dispose() override {
        destroy();
        GUIContainer::dispose();
    }

protected:
    virtual std::string getId() const { return {}; }
    virtual void setupStatus() {}

    void addStatus(std::string_view text, std::string_view style) {
        // The box starts at -200 / 2 = -100, so its middle lies on the view's own x origin.
        _status = add(label(text, style, kStatusBox), {-kStatusBox.width / 2, kStatusY});
        _status->setHAlign(HAlign::Center);
        _status->setVAlign(VAlign::Middle);
        _status->setAlpha(1);
    }

    const social::InboxMessage _message;
    Ref<GUITextField> _status;

private:
    bool _inited = false;
};

/// An invitation of the player's that waits for its answer, counting down to its expiry.
class PendingMessageView final : public ReceivedMessageView {
public:
    using ReceivedMessageView::ReceivedMessageView;

    // The timer goes first, because tick() writes to _status without a check and the base sets it
    // to null.
    void destroy() override {
        if (G::timeMgr)
            G::timeMgr->timer.remove(this, &PendingMessageView::tick);
        ReceivedMessageView::destroy();
    }

private:
    std::string getId() const override { return _message.receiverId(); }
    void setupStatus() override {
        // The label must exist before the timer call below, whose tick() fills in the empty text.
        addStatus("", "player_invite_grey_34");
        G::timeMgr->callAndAddToTimer(this, &PendingMessageView::tick);
    }

    void tick() {
        const std::int64_t left =
            std::int64_t{_message.expirationTimestamp()} - static_cast<std::int64_t>(G::timeMgr->getCurrentTime());
        // The last second still counts: with an expiry of 1000, the time 1000 leaves 0 and shows
        // as time, while 1001 leaves -1 and shows as expired.
        if (left < 0) {
            G::timeMgr->timer.remove(this, &PendingMessageView::tick);
            _status->setStyle("player_invite_orange_34");
            _status->setText(G::cnt->getLockit(TextIds::EXPIRED));
            return;
        }
        // The cap comes before the narrowing: 3,000,000,000 seconds left would not fit 32 bits and
        // become 2,147,483,647.
        const auto seconds =
            static_cast<std::int32_t>(std::min<std::int64_t>(left, std::numeric_limits<std::int32_t>::max()));
        _status->setText(link::LockitUtil::getFormattedTimeText(seconds));
    }
};

/// The notice of an answer to one of the player's invitations, which is acknowledged as soon as it is listed.
class AnswerMessageView : public ReceivedMessageView {
public:
    // The style is kept as a view, so its characters must outlive the object; both subclasses pass
    // literals.
    AnswerMessageView(social::InboxMessage message, int text, std::string_view style)
        : ReceivedMessageView(std::move(message)), _text(text), _style(style) {}

protected:
    void constructed() override {
        ReceivedMessageView::constructed();
        // This happens when the view is made, not in init(), so a notice far down the list counts
        // as seen even if its line is never scrolled to.
        G::inboxMgr->accept(_message.id());
    }

private:
    // An answer is sent by the player who was invited, so the card shows the sender, where a
    // pending invitation shows the receiver.
    std::string getId() const override { return _message.senderId(); }
    void setupStatus() override { addStatus(G::cnt->getLockit(_text), _style); }

    int _text;
    std::string_view _style;
};

class AcceptedMessageView final : public AnswerMessageView {
public:
    explicit AcceptedMessageView(social::InboxMessage message)
        : AnswerMessageView(std::move(message), TextIds::ACCEPTED, "hud_heroes_green_34") {}
};

class RejectedMessageView final : public AnswerMessageView {
public:
    explicit RejectedMessageView(social::InboxMessage message)
        : AnswerMessageView(std::move(message), TextIds::DECLINED, "player_invite_grey_34") {}
};

// Any type but the first two ends up as declined, so a new type that fill() asks for needs its own
// branch here.
Ref<ReceivedMessageView> viewOf(const social::InboxMessage& message) {
    const std::string type = message.type();
    if (type == InboxType::INVITE_SENT)
        return make<PendingMessageView>(message);
    if (type == InboxType::INVITE_ACCEPTED)
        return make<AcceptedMessageView>(message);
    return make<RejectedMessageView>(message);
}

} // namespace

InboxSentInvitationsPageContent::InboxSentInvitationsPageContent()
    : InboxPageContent(INBOX_SENT_SWIPE_ID, {TextIds::INBOX_SENT_HELP_TITLE, TextIds::INBOX_SENT_HELP,
                                             TextIds::INVITATIONS_YOU_SENT, TextIds::NO_INVITATIONS_SENT}) {}

void InboxSentInvitationsPageContent::fill() {
    clearList();
    // The local vector matters: making an answer's view calls accept() on the inbox, and the loop
    // below must not walk a list which that call may change.
    std::vector<social::InboxMessage> messages =
        G::inboxMgr->obtain(InboxType::INVITE_SENT, social::InboxManager::SENT);
    for (const std::string_view answer : {InboxType::INVITE_ACCEPTED, InboxType::INVITE_REJECTED})
        for (social::InboxMessage& each : G::inboxMgr->obtain(answer, social::InboxManager::RECEIVED))
            messages.push_back(std::move(each));
    for (const social::InboxMessage& message : messages)
        list().addSlot(*viewOf(message));
    showInfoIfEmpty();
}

} // namespace zanderly::ui
