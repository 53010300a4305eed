/*
 * Runs one chain of daily rewards from the counters in its state. While incomplete, it listens for
 * removed alerts and lets a tutorial lock decide when to present a waiting reward or the broken
 * state. Restoring or resetting a broken chain tells the server, registers the steps as alerts and
 * clears the skipped count. Once the last alert is gone, the chain completes and stops listening.
 */
#include "economy/daily/DailyRewardChain.h"

#include "economy/alerts/AlertsManager.h"
#include "economy/costs/CostUtil.h"
#include "economy/costs/Packets.h"
#include "economy/daily/TutorialLock.h"
#include "link/Content.h"
#include "link/analytics/PropertySourcesEnum.h"
#include "link/session/ClientToServer.h"
#include "shell/G.h"
#include "shell/T.h"

#include <stdexcept>

namespace zanderly::economy {

void DailyRewardChain::init(const Value& state) {
    _data = G::cnt->getData(T::DAILY_REWARD_CHAINS, state["id"]);
    _currentMilestone = state["current_milestone"].toInt32();
    _currentStep = state["current_step"].toInt32();
    _skippedSteps = state["skipped_steps"].toInt32();
    // A finished chain takes neither listener nor lock, so clean has nothing to undo for it.
    if (isComplete())
        return;
    _listening = true;
    G::alertsMgr->onAlertRemoved.add(this, &DailyRewardChain::onAlertRemoved);
    _lock = make<TutorialLock>([this, broken = isBroken()] {
        if (broken)
            onBroken();
        else
            onRewardAvailable();
    });
    _lock->check();
}

// Both exchanges make a second call harmless, as when a chain cleans itself on completion and its
// manager cleans it again.
void DailyRewardChain::clean() {
    if (std::exchange(_listening, false))
        G::alertsMgr->onAlertRemoved.remove(this, &DailyRewardChain::onAlertRemoved);
    if (const Ref<TutorialLock> lock = std::exchange(_lock, nullptr))
        lock->clean();
}

// Being at the last step is not enough: with 7 rewards at step 7, the chain stays incomplete until
// the alert at its path is gone.
bool DailyRewardChain::isComplete() const {
    return !G::alertsMgr->obtain(path()) && _currentStep >= length();
}

// Comes for every alert in the tree, so the state decides and not the path. The node has already
// been removed by then.
void DailyRewardChain::onAlertRemoved(const AlertPath&) {
    if (_listening && isComplete())
        onComplete();
}

bool DailyRewardChain::onRewardAvailable() {
    return static_cast<bool>(G::alertsMgr->obtain(path()));
}

void DailyRewardChain::onComplete() {
    clean();
}

void DailyRewardChain::registerStep(std::int32_t step) {
    // Steps count from 1 and rewards from 0: step 1 takes the reward at index 0.
    G::alertsMgr->registerAlert(stepPath(step), Value::list({_data["rewards"][step - 1]}));
}

void DailyRewardChain::restore() {
    if (!isBroken())
        throw std::logic_error("Can't restore not broken chain");
    // 3 skipped steps cost twice the price of one, and a single skipped step multiplies it by
    // zero. getRestoreCost uses the same factor.
    const Ref<IPacket> price = G::packets->getPacket(_data["step_restore_cost"], _skippedSteps - 1);
    if (!price)
        return;
    price->charge(link::PropertySourcesEnum::DAILY_REWARDS, [chain = Weak<DailyRewardChain>(*this)] {
        if (chain)
            chain->restoreProper();
    });
}

void DailyRewardChain::restoreProper() {
    // A retry after the player bought what was missing may come after the chain was repaired some other way.
    if (!isBroken())
        return;
    G::c2s->daily_rewards_restore(type());
    // From step 3 with 2 skipped, this registers 4 and 5; a chain of 4 rewards stops after 4.
    for (std::int32_t skipped = 0; skipped < _skippedSteps && _currentStep + 1 <= length(); ++skipped)
        registerStep(++_currentStep);
    const std::int32_t distance = _data["milestone_steps"].toInt32();
    if (distance > 0)
        _currentMilestone = _currentStep / distance * distance;
    _skippedSteps = 0;
    onRewardAvailable();
}

void DailyRewardChain::reset() {
    if (!isBroken())
        throw std::logic_error("Can't reset not broken chain");
    G::c2s->daily_rewards_reset(type());
    _skippedSteps = 0;
    // After a milestone that ends the chain there is no step to go on with.
    if (_currentMilestone + 1 <= length()) {
        // After milestone 5 the chain goes on with step 6; without a milestone, it starts at 1.
        _currentStep = _currentMilestone + 1;
        registerStep(_currentStep);
    } else {
        _currentStep = length();
    }
    onRewardAvailable();
}

Value DailyRewardChain::getRestoreCost() const {
    if (!isBroken())
        return Value::list();
    return CostUtil::multiplyResources(_data["step_restore_cost"], _skippedSteps - 1);
}

} // namespace zanderly::economy
