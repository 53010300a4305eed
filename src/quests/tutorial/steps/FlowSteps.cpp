/*
 * Completes a wait for drops once none is floating, and hands out a step's reward from the
 * enter-frame signal rather than during the check.
 */
#include "economy/drops/DropManager.h"
#include "quests/tutorial/TutorialContext.h"
#include "quests/tutorial/steps/StepKinds.h"
#include "shell/G.h"

namespace zanderly::quests {

void WaitStep::checkCompletion() {
    if (!completedFlag() && row()["target"][0] == "drop" && !context().hasFloatingDrops())
        setCompleted(true);
}

bool WaitStep::hintsApply() const {
    return G::dropMgr && G::dropMgr->hasDropsToPickUp();
}

void GiveRewardStep::checkCompletion() {
    if (completedFlag() || _scheduled)
        return;
    _scheduled = true;
    G::enterFrame.addOnce(this, &GiveRewardStep::give);
}

void GiveRewardStep::give() {
    _scheduled = false;
    // A step cleaned meanwhile, with its chain, gives nothing.
    if (cleaned() || completedFlag())
        return;
    const Value rewards = row()["target"];
    // Marked done before the drop, so that a check made while dropping schedules no second reward.
    setCompleted(true);
    G::dropMgr->dropAtScreenCenter(rewards);
}

} // namespace zanderly::quests
