#include "quests/tutorial/TutorialChain.h"

#include "gui/MobileUIScale.h"
#include "link/session/ClientToServer.h"
#include "quests/tutorial/Tutorial.h"
#include "quests/tutorial/TutorialChainStep.h"
#include "quests/tutorial/TutorialContext.h"
#include "quests/tutorial/hud/TutorialHud.h"
#include "quests/tutorial/steps/TutorialStep.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "shell/events/ScreenEvents.h"

namespace zanderly::quests {

using shell::TutorialEvent;

TutorialChain::TutorialChain(TutorialContext& context, Value row) : _context(context), _row(std::move(row)) {
    for (const Value stepId : _row["steps"].items())
        _steps.push_back(make<TutorialChainStep>(context, stepId));
    TutorialHud::checkHints(_row);
}

void TutorialChain::constructed() {
    Object::constructed();
    _context->updated.add(this, &TutorialChain::update, TutorialContext::CHAIN_PRIORITY);
    shell::StageUtil::screenResized().add(this, [this] {
        if (_hud)
            placeOverlay();
    });
}

void TutorialChain::setCompletion(std::int32_t count) {
    std::size_t done = std::min<std::size_t>(std::max(count, 0), _steps.size());
    // The popup that such a step opened is not restored, so the chain shows it again.
    if (done > 0 && done < _steps.size() &&
        _steps[done - 1]->mainStep().row()["type"][0] == TutorialStepTypes::POPUP_SHOW)
        --done;
    for (std::size_t index = 0; index < done; ++index)
        _steps[index]->setCompleted();
    _done = done;
    if (_done < _steps.size())
        _steps[_done]->mainStep().setResumed();
}

void TutorialChain::update() {
    try {
        updateSteps();
    } catch (const std::exception& error) {
        failed.dispatch(id(), error.what());
    }
}

void TutorialChain::updateSteps() {
    if (_cleaned)
        return;
    const std::size_t count = _steps.size();
    while (_done < count && _steps[_done]->isCompleted()) {
        ++_done;
        if (_steps[_done - 1]->doSave() || _done == count)
            sendLater(static_cast<std::int32_t>(_done));
    }
    // A live condition, such as a held button, can stop holding; counts already sent stay.
    while (_done > 0 && !_steps[_done - 1]->isCompleted())
        --_done;
    if (_done < count)
        refresh();
    else
        completed.dispatch(id());
}

void TutorialChain::sendLater(std::int32_t count) const {
    G::tutorial->noteTold(id(), count);
    // The manager sends it, since the last one goes after the chain is gone.
    G::enterFrame.addOnce(G::tutorial.get(),
                          [chainId = id(), count] { G::c2s->complete_tutorial_step(Value(chainId), count); });
}

void TutorialChain::refresh() {
    hideOverlay();
    // Only the current step holds a lock: not one left behind by a step back, nor one that was done before it was
    // watched (an input that already held the wanted value), nor a fallback whose main step was done meanwhile.
    for (std::size_t index = 0; index < _steps.size(); ++index) {
        if (index != _done)
            _steps[index]->releaseLock();
    }
    TutorialChainStep& current = *_steps[_done];
    current.mainStep().setCurrent();
    const Ref<TutorialStep> step = current.getStep();
    _shown = step;
    if (!step || _cleaned)
        return;
    if (!_hud) {
        _hud = make<TutorialHud>(_row);
        placeOverlay();
    }
    _hud->setCompleted(_done);
    _hud->setActiveStep(*step);
    G::eventBus->dispatchEvent(TutorialEvent(TutorialEvent::ACTIVATED));
    _hud->show();
}

void TutorialChain::placeOverlay() {
    _hud->setPosition({shell::StageUtil::stageWidth() / 2, shell::StageUtil::stageHeight() / 2});
    _hud->setScale(G::uiScale->scale());
    _hud->setMouseEnabled(false);
    _hud->layout();
}

void TutorialChain::hideOverlay() {
    _shown = nullptr;
    if (G::eventBus)
        G::eventBus->dispatchEvent(TutorialEvent(TutorialEvent::DEACTIVATED));
    if (_hud)
        _hud->hide();
}

void TutorialChain::suspend() {
    hideOverlay();
    for (const Ref<TutorialChainStep>& step : _steps)
        step->releaseLock();
}

void TutorialChain::clean() {
    if (std::exchange(_cleaned, true))
        return;
    hideOverlay();
    if (_hud) {
        _hud->dispose();
        _hud = nullptr;
    }
    if (_context)
        _context->updated.removeOwner(this);
    for (const Ref<TutorialChainStep>& step : _steps)
        step->clean();
    completed.removeAll();
    failed.removeAll();
    endSubscriptions();
}

} // namespace zanderly::quests
