/*
 * Decides which step stands for one position of a chain, and ties the camera and touch locks to
 * that choice. `getStep` drops the old lock, asks the main step and then the fallbacks, and hands
 * the chosen one to `watch`, which listens for its completion and takes the locks if it wants
 * them. Only the main step counts as progress: a fallback that completes just frees the input, and
 * the position stays open.
 */
#include "quests/tutorial/TutorialChainStep.h"

#include "base/Text.h"
#include "link/Content.h"
#include "link/analytics/AnalyticsManager.h"
#include "quests/tutorial/steps/TutorialStep.h"
#include "shell/G.h"
#include "shell/input/UserInputManager.h"
#include "world/camera/Camera.h"

#include <stdexcept>

namespace zanderly::quests {
namespace {

constexpr std::string_view kSteps = "tutorial_steps";

Value stepRow(const Value& stepId) {
    // A null id skips the lookup and ends in the same exception as an id without a row.
    Value row = stepId.isNullish() ? Value() : G::cnt->getData(kSteps, stepId.toText());
    if (row.isNullish())
        throw std::invalid_argument(text::format("The tutorial step \"{}\" is missing", stepId.textOr()));
    return row;
}

} // namespace

TutorialChainStep::TutorialChainStep(TutorialContext& context, const Value& stepId) {
    const Value row = stepRow(stepId);
    _main = TutorialStepFactory::createStep(context, row);
    // Only the main row's list is read: a fallback's own `fallbacks` add nothing to this position.
    for (const Value fallback : row["fallbacks"].items())
        _fallbacks.push_back(TutorialStepFactory::createStep(context, stepRow(fallback)));
}

Ref<TutorialStep> TutorialChainStep::getStep() {
    // This comes before the choice, so that no earlier lock outlasts a call that finds no possible
    // step.
    releaseLock();
    Ref<TutorialStep> chosen;
    if (_main->isPossible()) {
        chosen = _main;
    } else {
        // Every fallback is asked, since asking may move the camera; the last possible one is shown.
        for (const Ref<TutorialStep>& fallback : _fallbacks) {
            // A fallback can be shown again after it was done, so its mark is cleared before it is
            // asked.
            fallback->setCompleted(false);
            if (fallback->isPossible())
                chosen = fallback;
        }
    }
    if (chosen)
        watch(*chosen);
    return chosen;
}

void TutorialChainStep::watch(TutorialStep& step) {
    step.completedSignal.add(this, &TutorialChainStep::onStepCompleted);
    if (!step.locksInput())
        return;
    // Each chain step holds the camera's counted lock at most once, so that its release is always its own.
    if (!std::exchange(_holdsLock, true))
        G::camera->lock();
    // The filter holds the step weakly: it doesn't keep the step alive, and answers false once the
    // step is gone.
    G::inputMgr->lock(
        *this, [shown = Weak(step)](const platform::TouchEvent& touch) { return shown && shown->checkLock(touch); });
}

void TutorialChainStep::onStepCompleted(TutorialStep& step) {
    step.completedSignal.remove(this, &TutorialChainStep::onStepCompleted);
    if (&step == _main.get()) {
        G::analyticsMgr->sendTutorialStep(_main->getStepId());
        _main->setCompleted(true);
    }
    releaseLock();
}

bool TutorialChainStep::isCompleted() {
    return _main->isCompleted();
}

void TutorialChainStep::setCompleted() {
    _main->setCompleted(true);
}

bool TutorialChainStep::doSave() const {
    return _main->doSave();
}

std::string TutorialChainStep::getStepId() const {
    return _main->getStepId();
}

// The flag is cleared first, so a second call, such as `clean` after a completion, can't take one
// off the camera's count again.
void TutorialChainStep::releaseLock() {
    // A step that holds no lock leaves another chain's alone.
    if (!std::exchange(_holdsLock, false))
        return;
    if (G::camera)
        G::camera->unlock();
    if (G::inputMgr)
        G::inputMgr->unlock(*this);
}

void TutorialChainStep::clean() {
    releaseLock();
    for (const Ref<TutorialStep>& fallback : _fallbacks)
        fallback->clean();
    _main->clean();
}

} // namespace zanderly::quests
