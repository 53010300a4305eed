/*
 * Counts per id what REWARDS_DROPPED announces less what REWARDS_PICKED_UP reports, and holds the
 * popup and input locks while a count is left.
 */
#include "economy/drops/FloatingDrops.h"

#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/events/WorldEvents.h"
#include "shell/input/UserInputManager.h"

namespace zanderly::economy {

using shell::RewardsEvent;

void FloatingDrops::constructed() {
    Object::constructed();
    G::eventBus->addEventListener(RewardsEvent::REWARDS_DROPPED, this, &FloatingDrops::onDropped);
    G::eventBus->addEventListener(RewardsEvent::REWARDS_PICKED_UP, this, &FloatingDrops::onPickedUp);
}

void FloatingDrops::onDropped(const RewardsEvent& event) {
    for (const Value pair : event.getRewards().items())
        _drops[pair[0].toText()] += pair[1].toInt32();
    // An event without rewards must not lock, since no pick-up would follow to unlock.
    if (_drops.empty())
        return;
    G::screens->setPopupsLocked(true);
    G::inputMgr->lock(*this, [](const auto&) { return G::screens->isPopupQueued(shell::PopupEnum::QUESTLINE_POPUP); });
}

void FloatingDrops::onPickedUp(const RewardsEvent& event) {
    for (const Value pair : event.getRewards().items()) {
        const auto count = _drops.find(pair[0].toText());
        if (count == _drops.end())
            continue;
        // Picking up 5 where 3 are counted leaves -2, and the entry is erased, so the excess does
        // not eat into a later drop.
        count->second -= pair[1].toInt32();
        if (count->second <= 0)
            _drops.erase(count);
    }
    if (!_drops.empty())
        return;
    // Both locks are lifted before the event, so its listeners find popups and input free again.
    G::inputMgr->unlock(*this);
    G::screens->setPopupsLocked(false);
    G::eventBus->dispatchEvent(RewardsEvent(RewardsEvent::ALL_REWARDS_PICKED_UP));
}

void FloatingDrops::clean() {
    _drops.clear();
    G::eventBus->removeEventListeners(this);
    G::inputMgr->unlock(*this);
    // The queue is emptied while popups are still locked, or lifting the lock could open one.
    G::screens->clearPopupQueue();
    G::screens->setPopupsLocked(false);
}

} // namespace zanderly::economy
