/*
 * Runs one shared hand that appears after a spell without taps. Attaching and detaching edit a
 * list whose last live entry decides where the hand stands. While the lock is open a timer runs;
 * when it ends, the hand shows if the tutorial layer is empty and the newest entry's check agrees.
 * A tap hides the hand and starts the wait again. A null timer stands for a closed lock.
 */
#include "ui/widgets/hints/InactivityHint.h"

#include "base/Numbers.h"
#include "interaction/locks/LockComponent.h"
#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "platform/Timer.h"
#include "quests/showme/Arrow.h"
#include "shell/G.h"
#include "shell/input/UserInputManager.h"
#include "ui/GameScreens.h"
#include "views/Layers.h"

namespace zanderly::ui {
namespace {

Weak<InactivityHint> instance;

/// How far the fingertip reaches beyond the hint's point, along the finger: the hint stands beside what it points at,
/// and the hand, whichever way it is turned, comes on to touch it.
constexpr Point kFingertipAt{0, 90};

} // namespace

void InactivityHint::attach(gui::GUIContainer& parent, const PointerPlace& place, std::function<bool()> check) {
    if (!instance)
        instance = make<InactivityHint>();
    instance->_attachments.push_back({parent, place, std::move(check)});
    instance->moveToNewest();
}

void InactivityHint::detach(gui::GUIContainer& parent) {
    if (!instance)
        return;
    std::erase_if(instance->_attachments, [&](const Attachment& attachment) { return attachment.parent == &parent; });
    instance->moveToNewest();
}

void InactivityHint::setVisibility(bool visible) {
    // Kept on the screen even when there is no hint yet, so that a later timeout still honours it.
    GameScreens::current()->inactivityHintHeld = !visible;
    if (instance)
        instance->setVisible(visible && instance->_timer && instance->isPossible());
}

void InactivityHint::constructed() {
    GUIContainer::constructed();
    const auto hand = make<quests::Arrow>(false);
    hand->setPosition(kFingertipAt);
    node().addChild(*hand);
    setMouseEnabled(false);
    setVisible(false);
    // The instance pointer is weak and a parent takes only the node, so this strong connection is
    // what holds the hint until its dispose removes it.
    G::c2s->gameWillReload.addStrong(this, &InactivityHint::dispose);

    _lock = make<interaction::LockComponent>(G::cnt->getParameter("quest_hint_lock"));
    _lock->onUpdate.add(this, &InactivityHint::onLockChanged);
    _lock->update();
}

// Only its node joins the parent, so that a parent that is disposed does not take the one hint with it.
void InactivityHint::moveToNewest() {
    node().detachFromParent();
    // Parents that are gone drop out here, and the hand falls back to the newest attachment that
    // still lives.
    std::erase_if(_attachments, [](const Attachment& each) { return !each.parent || each.parent->disposed(); });
    if (_attachments.empty())
        return;
    _attachments.back().place.applyTo(node());
    _attachments.back().parent->node().addChild(node());
}

bool InactivityHint::isPossible() {
    // The newest parent may have been disposed since the last attach or detach, so the list is
    // brought up to date before its last entry is asked.
    moveToNewest();
    if (_attachments.empty() || G::layers->tutorialLayer->numChildren() > 0)
        return false;
    return !_attachments.back().check || _attachments.back().check();
}

void InactivityHint::onLockChanged() {
    if (_lock->locked()) {
        setVisible(false);
        G::inputMgr->unregisterForInputAction(this, &InactivityHint::onTapAnywhere);
        stopTimer();
    } else if (!_timer) {
        // Before the input manager, which clears the flag that marks a drag.
        G::inputMgr->registerForInputAction(this, &InactivityHint::onTapAnywhere,
                                            shell::UserInputManager::PRIORITY_HIGH);
        // Runs once, in milliseconds: a parameter of 5 gives 5000.
        _timer = make<platform::Timer>(toInt64(G::cnt->getParameter("quest_hint_timeout").toNumber() * 1000), 1);
        _timer->completed.add(this, &InactivityHint::onTimeout);
        _timer->start();
    }
}

void InactivityHint::restartTimer() {
    _timer->reset();
    _timer->start();
}

void InactivityHint::stopTimer() {
    // The field is emptied before the stop, so the timer already counts as gone while it is being
    // stopped.
    if (const Ref<platform::Timer> timer = std::exchange(_timer, nullptr))
        timer->stop();
}

void InactivityHint::onTapAnywhere() {
    // The end of a drag is not a tap, and leaves both the hand and the wait as they are.
    if (G::inputMgr->deleteClick() || !_timer)
        return;
    setVisible(false);
    restartTimer();
}

void InactivityHint::onTimeout() {
    // Once the hand is possible the timer stays run out, even if the screen holds the hand back,
    // until a tap restarts it. Otherwise another full wait begins.
    if (isPossible())
        setVisible(!GameScreens::current()->inactivityHintHeld);
    else
        restartTimer();
}

void InactivityHint::dispose() {
    node().detachFromParent();
    stopTimer();
    _lock->dispose();
    _attachments.clear();
    G::c2s->gameWillReload.remove(this, &InactivityHint::dispose);
    GUIContainer::dispose();
    // Lets the next attach build a new hint.
    if (instance == this)
        instance.reset();
}

} // namespace zanderly::ui
