/*
 * Runs a button that invites one identity and shows how things stand: hidden for a friend, a
 * countdown while inviting is barred, a throbber while an answer is pending, and otherwise the
 * invite label. updateView() works this out afresh from the managers, and create() ties it to
 * friend changes and invitation results. A tap swaps the result handler for onResult(), so that
 * the button shows the outcome itself.
 */
#include "ui/social/InviteTrigger.h"

#include "gui/text/GUITextField.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "shell/TimeManager.h"
#include "social/Identity.h"
#include "social/IdentityManager.h"
#include "social/friends/FriendsManager.h"
#include "social/friends/InvitationsManager.h"
#include "ui/widgets/effects/Throbber.h"

#include <algorithm>

namespace zanderly::ui {
namespace {

constexpr std::string_view kLabelStyle = "buttons_30";
constexpr double kThrobberScale = 0.5;

constexpr std::string_view kOk = "ok";
constexpr std::string_view kRefusals[] = {"no_receiver_specified", "time_limit_exceeded", "reflection"};

} // namespace

InviteTrigger::InviteTrigger(std::string_view identityId) : _identityId(identityId) {}

void InviteTrigger::constructed() {
    GUITrigger::constructed();
    addTextField(kLabelStyle, gui::HAlign::Center, gui::VAlign::Middle);
    const Ref<social::Identity> identity = G::identityMgr->obtain(_identityId);
    _identity = identity;
    identity->onReplaced.add(this, &InviteTrigger::onReplaced);
}

InviteTrigger& InviteTrigger::create() {
    GUITrigger::create();
    _throbber = make<Throbber>();
    node().addChild(*_throbber);
    tapped.add(this, &InviteTrigger::onTapped);
    G::friendsMgr->onAdded.add(this, &InviteTrigger::updateView);
    G::friendsMgr->onRemoved.add(this, &InviteTrigger::updateView);
    G::invitationsMgr->onInvitationSendResult.add(this, &InviteTrigger::updateView);
    updateView();
    return *this;
}

// Clears the throbber and the countdown first, so that only the branch chosen below switches its
// own back on. The order of the checks matters: when inviting is barred and an answer is pending
// too, the countdown wins.
void InviteTrigger::updateView() {
    hideThrobber();
    stopCountDown();
    const Ref<social::Identity> identity = _identity.lock();
    if (identity && identity->isValid() && G::friendsMgr->has(identity->getId())) {
        setVisible(false);
        return;
    }
    setVisible(true);
    if (!G::invitationsMgr->canInvite()) {
        disable();
        G::timeMgr->addToTimerAndCall(this, &InviteTrigger::countDown);
    } else if (G::invitationsMgr->isPending()) {
        disable();
        setText("");
        showThrobber();
    } else {
        enable();
        setText(G::cnt->getLockit(TextIds::INVITE));
    }
}

// Once inviting is allowed again, updateView() takes this handler off the timer and picks the next
// look.
void InviteTrigger::countDown() {
    if (G::invitationsMgr->canInvite()) {
        updateView();
        return;
    }
    // Clamped, because a tick may come after the timestamp: 500 - 497 shows 3 left, while 500 -
    // 502 would be -2 and shows 0.
    const double left = G::invitationsMgr->getInvitationTimestamp() - G::timeMgr->getCurrentTime();
    setText(link::LockitUtil::getFormattedTimeText(Value(std::max(0.0, left)).toInt32()));
}

void InviteTrigger::onTapped() {
    const Ref<social::Identity> identity = _identity.lock();
    if (!identity)
        return;
    disable();
    setText("");
    showThrobber();
    G::invitationsMgr->invite(*identity);
    // This button now waits for its own answer; the others still follow every answer.
    G::invitationsMgr->onInvitationSendResult.remove(this, &InviteTrigger::updateView);
    G::invitationsMgr->onInvitationSendResult.addOnce(this, &InviteTrigger::onResult);
}

// After "ok" the button stays disabled, as onTapped() left it, and only its text changes.
void InviteTrigger::onResult(const std::string& status) {
    if (status == kOk) {
        hideThrobber();
        setText(G::cnt->getLockit(TextIds::INVITED));
    } else if (std::ranges::count(kRefusals, status) > 0) {
        hideThrobber();
        setText(G::cnt->getLockit(TextIds::INVITE));
    }
}

// Follows the identity that took the old one's place and listens to it as well, since it may be
// replaced in turn. The view is refreshed because the survivor may already be a friend.
void InviteTrigger::onReplaced(social::Identity& survivor) {
    _identity = survivor;
    survivor.onReplaced.add(this, &InviteTrigger::onReplaced);
    updateView();
}

// The throbber is made in create(), but onReplaced() can ask for a new view as soon as
// constructed() has run, hence the check.
void InviteTrigger::showThrobber() {
    if (_throbber)
        _throbber->show({}, kThrobberScale, kThrobberScale);
}

void InviteTrigger::hideThrobber() {
    if (_throbber)
        _throbber->hide();
}

void InviteTrigger::stopCountDown() {
    G::timeMgr->timer.remove(this, &InviteTrigger::countDown);
}

void InviteTrigger::dispose() {
    GUITrigger::dispose();
    stopCountDown();
    hideThrobber();
    tapped.remove(this, &InviteTrigger::onTapped);
    if (const Ref<social::Identity> identity = _identity.lock())
        identity->onReplaced.remove(this, &InviteTrigger::onReplaced);
    if (G::friendsMgr) {
        G::friendsMgr->onAdded.remove(this, &InviteTrigger::updateView);
        G::friendsMgr->onRemoved.remove(this, &InviteTrigger::updateView);
    }
    // Which of the two handlers is attached depends on whether the button was tapped and answered,
    // so both are removed.
    if (G::invitationsMgr) {
        G::invitationsMgr->onInvitationSendResult.remove(this, &InviteTrigger::updateView);
        G::invitationsMgr->onInvitationSendResult.remove(this, &InviteTrigger::onResult);
    }
}

} // namespace zanderly::ui
