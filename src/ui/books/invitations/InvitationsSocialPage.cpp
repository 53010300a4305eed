/*
 * Builds the page where friends are picked and invited through the network's wrapper. The wrapper
 * comes from the invite view placed in open, and its login state decides whether update shows the
 * friends or a login notice. A choice in the view goes through onInvite to the wrapper, and
 * onRequestResult then decides whether the book closes.
 */
#include "gui/Elements.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "social/requests/SocialRequest.h"
#include "social/wrappers/Wrappers.h"
#include "ui/books/Book.h"
#include "ui/books/invitations/InvitableFriendsView.h"
#include "ui/books/invitations/InvitationsPages.h"
#include "ui/social/WrapperViews.h"

namespace zanderly::ui {

using namespace gui;

namespace {

constexpr Point kAppInviteAt{0, -405};
constexpr double kSeparatorY = -340;
constexpr Point kViewAt{0, -315};
constexpr std::string_view kLoginImage = "sign_no_village";
constexpr double kInfoY = -60;

} // namespace

void InvitationsSocialPageContent::open(int alignment) {
    PageContent::open(alignment);
    setHeader(G::cnt->getLockit(TextIds::INVITE_YOUR_FRIENDS));
    showBookPageNumber(*this);
    const Ref<AppInviteView> appInvite = add(make<AppInviteView>(), kAppInviteAt);
    _wrapper = appInvite->getWrapper();
    addSeparator(kSeparatorY);
    _view = add(make<InvitableFriendsView>(*this), kViewAt);
    update();
}

// Runs on opening and again after a login, so it first clears the notice that an earlier run may
// have put up.
void InvitationsSocialPageContent::update() {
    removeInfo();
    if (_wrapper && _wrapper->isLoggedIn()) {
        _view->setVisible(true);
        _view->onInvite.add(this, &InvitationsSocialPageContent::onInvite);
        _view->update(_wrapper->getInvitableFriends());
        return;
    }
    _view->setVisible(false);
    setInfo(kLoginImage, G::cnt->getLockit(TextIds::LOG_IN_TO_INVITE), kInfoY);
    if (_wrapper)
        _wrapper->onLoggedIn.addOnce(this, [this](const std::string&) { update(); });
}

void InvitationsSocialPageContent::onInvite(const std::vector<std::string>& ids) {
    if (!_wrapper)
        return;
    // Registered before the call, so that a result arriving while invite still runs is also heard.
    _wrapper->onRequestResult.add(this, &InvitationsSocialPageContent::onRequestResult);
    _wrapper->invite(ids);
}

void InvitationsSocialPageContent::onRequestResult(const std::string&, const social::SocialRequest& result) {
    // A cancelled dialog ends the page as a sent request does; only an error keeps it.
    if (!result.error)
        Book::closeCurrent();
}

void InvitationsSocialPageContent::close() {
    // The handlers come off while _wrapper still points to their source, because the pointer is
    // cleared below.
    if (_wrapper) {
        _wrapper->onLoggedIn.removeOwner(this);
        _wrapper->onRequestResult.removeOwner(this);
    }
    PageContent::close();
    _view = nullptr;
    _wrapper = nullptr;
}

} // namespace zanderly::ui
