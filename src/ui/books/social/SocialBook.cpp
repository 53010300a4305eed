/*
 * Extends the friends book with chapters for invitations, and ties the inbox's messages to the
 * time the book is open. open() asks G::inboxMgr for messages and close() drops them. Two outside
 * signals lead into the book, an invoked invitation and a show-me event about a friend; both end
 * in openBook() with a request that carries this book's id.
 */
#include "ui/books/social/SocialBook.h"

#include "economy/alerts/AlertUri.h"
#include "script/requirements/RequirementTargetDescriptor.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "shell/events/ShowMeEvent.h"
#include "social/inbox/InboxManager.h"
#include "social/invoke/InvokeManager.h"
#include "ui/books/invitations/SocialInvitationsChapter.h"
#include "ui/books/social/InboxPages.h"
#include "ui/books/social/InvitationsPages.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/alerts/AlertCounter.h"

namespace zanderly::ui {

namespace {

/// The first segment of the requirements about friends, such as a visit to a friend's village.
constexpr std::string_view kFriendRequirement = "friend";

constexpr std::string_view kBookmarkOn = "window_paper_index_front_big";
constexpr std::string_view kBookmarkOff = "window_paper_index_back_big_02";
constexpr std::string_view kCodeBookmarkIcon = "gui_icon_flat_social_window_find_friends";
constexpr std::string_view kInboxBookmarkIcon = "gui_icon_flat_social_window_friends_requests";

/// A chapter of one spread, whose bookmark counts the alerts under its segment.
class SpreadChapter : public Chapter {
protected:
    // The segment has to be on the chapter's uri before the counter is given that uri and created.
    // Both subclasses call this straight after Chapter::constructed().
    void countAlertsUnder(std::string_view segment) {
        uri->add(segment);
        alert->setOrientation(AlertCounter::HORIZONTAL_ALERT_LEFT).setUri(*uri).create();
    }
};

/// The player's invitation code, with the players whom the server suggests.
class InGameInvitationsChapter final : public SpreadChapter {
protected:
    void constructed() override {
        Chapter::constructed();
        countAlertsUnder(shell::AlertEnum::INVITATIONS_SUGGESTIONS);
        addSection(singlePageSection(make<InvitationsCodePageContent>()));
        addSection(singlePageSection(make<InvitationsSuggestionsPageContent>()));
    }
};

/// The inbox: the invitations the player sent, with the answers to them, and those the player received.
class InGameInvitationsStatusChapter final : public SpreadChapter {
protected:
    void constructed() override {
        Chapter::constructed();
        countAlertsUnder(shell::AlertEnum::INVITATIONS_INBOX);
        addSection(singlePageSection(make<InboxSentInvitationsPageContent>(), shell::AlertEnum::INVITATIONS_ACCEPTED));
        // The alert is named from the sender's side: an invitation that reaches the player has the
        // type INVITE_SENT, which is also what the received page asks the inbox for.
        addSection(singlePageSection(make<InboxReceivedInvitationsPageContent>(), shell::AlertEnum::INVITATIONS_SENT));
    }
};

Ref<Bookmark> bookmark(int text, std::string_view icon) {
    return make<Bookmark>(text, std::string(icon), std::string(kBookmarkOn), std::string(kBookmarkOff));
}

} // namespace

void SocialBook::constructed() {
    FriendsBook::constructed();
    // close() leaves this listener in place, so an invitation can open the book while it is shut.
    G::invokeMgr->onInvoked.add(this, &SocialBook::onInvoked);
}

std::string_view SocialBook::getUriPath() const {
    return shell::AlertEnum::SOCIAL;
}

void SocialBook::setupChapters() {
    FriendsBook::setupChapters();
    addChapter(make<SocialInvitationsChapter>(), SocialInvitationsChapter::createBookmark());
    addChapter(make<InGameInvitationsChapter>(), bookmark(TextIds::FIND_FRIENDS, kCodeBookmarkIcon));
    addChapter(make<InGameInvitationsStatusChapter>(), bookmark(TextIds::FRIEND_REQUESTS, kInboxBookmarkIcon));
}

void SocialBook::open(const std::optional<Request>& request) {
    FriendsBook::open(request);
    // The update follows the base's open(), and the inbox pages fill their lists when the messages
    // come.
    G::inboxMgr->update();
}

void SocialBook::close() {
    FriendsBook::close();
    // The messages go only after the base has closed the book; the next open() asks for them
    // afresh.
    G::inboxMgr->removeAll();
}

void SocialBook::onInvoked(const std::string& type) {
    // Other types are ignored. The request names just the kind of invocation and does not hold the
    // invitation's code.
    if (type == shell::InvokeType::INVITATION)
        openBook(Request::invokeRequest(getId(), shell::InvokeType::INVITATION));
}

void SocialBook::handleShowMe(const shell::ShowMeEvent& event) {
    if (event.getType() != shell::ShowMeKind::REQUIREMENT)
        return;
    const auto descriptor = event.getData().as<script::RequirementTargetDescriptor>();
    // The check for an empty uri must stand before the look at its first segment. An event that
    // fails any test here is left untouched for other listeners.
    if (!descriptor || descriptor->getUri().empty() || descriptor->getUri()[0] != kFriendRequirement)
        return;
    G::popwMgr->removeAllVisiblePopups();
    // From here the event belongs to this book, and no further listener gets it.
    event.stopImmediatePropagation();
    const Value target = descriptor->getTarget();
    // A target that is not a list is replaced by an empty one, so the request holds a list in
    // every case.
    openBook(Request::showMeRequest(getId(), target.isList() ? target : Value::list()));
}

} // namespace zanderly::ui
