/*
 * Keeps the state that all steps share and builds the right kind of step from a row. isCompleted()
 * polls the kind's checkCompletion(), which reports through setCompleted(); listeners in the kinds
 * call setCompleted() directly. clean() ends a step for good, and from then on isCompleted() only
 * returns the last flag.
 */
#include "quests/tutorial/steps/TutorialStep.h"

#include "quests/tutorial/TutorialContext.h"
#include "quests/tutorial/steps/StepKinds.h"

#include <functional>

namespace zanderly::quests {

TutorialStep::TutorialStep(TutorialContext& context, Value row) : _context(context), _row(std::move(row)) {}

void TutorialStep::setCompleted(bool completed) {
    _completed = completed;
    // The flag is stored first, so listeners see the new state. Repeated calls with true dispatch
    // again; a return to false is silent.
    if (completed)
        completedSignal.dispatch(*this);
}

bool TutorialStep::isCompleted() {
    // checkCompletion() reads the context and the row, which are null after clean().
    if (!_cleaned)
        checkCompletion();
    return _completed;
}

// PopupPerformStep and PopupInputStep detach their own listeners first and call this last.
void TutorialStep::clean() {
    _cleaned = true;
    completedSignal.removeAll();
    endSubscriptions();
    _context = nullptr;
    _row = nullptr;
}

namespace TutorialStepFactory {
namespace {

using Maker = std::function<Ref<TutorialStep>(TutorialContext&, const Value&)>;

template <class Kind>
Maker maker() {
    return [](TutorialContext& context, const Value& row) -> Ref<TutorialStep> { return make<Kind>(context, row); };
}

const std::pair<std::string_view, Maker>& entry(std::size_t index) {
    namespace K = TutorialStepTypes;
    static const std::pair<std::string_view, Maker> kinds[] = {
        {K::HOLD_HUD, maker<HoldHudStep>()},
        {K::HUD_PERFORM, maker<HudPerformStep>()},
        {K::HOLD_INGAMEHUD_STEP, maker<HoldIngameHudStep>()},
        {K::INGAME_HUD_CREATE, maker<IngameHudCreateStep>()},
        {K::INGAME_HUD_PERFORM, maker<IngameHudPerformStep>()},
        {K::TIME_FINISH, maker<TimeFinishStep>()},
        {K::ACTION_FINISH, maker<ActionFinishStep>()},
        {K::POPUP_OPEN, maker<PopupOpenStep>()},
        {K::POPUP_PERFORM, maker<PopupPerformStep>()},
        {K::POPUP_INPUT, maker<PopupInputStep>()},
        {K::POPUP_OVERLAY, maker<PopupOverlayStep>()},
        {K::POPUP_SHOW, maker<PopupShowStep>()},
        {K::CLOSE, maker<CloseStep>()},
        {K::WAIT, maker<WaitStep>()},
        {K::GIVE_REWARD, maker<GiveRewardStep>()},
    };
    static const std::pair<std::string_view, Maker> fallback{K::OBJECT, maker<ObjectPerformStep>()};
    return index < std::size(kinds) ? kinds[index] : fallback;
}

} // namespace

Ref<TutorialStep> createStep(TutorialContext& context, const Value& row) {
    const Value kind = row["type"][0];
    // The loop needs no bound: past the 15 table entries, entry() returns the fallback, whose name
    // OBJECT ends it. An unknown type therefore builds an ObjectPerformStep instead of failing.
    for (std::size_t index = 0;; ++index) {
        const auto& [name, makeKind] = entry(index);
        if (name == TutorialStepTypes::OBJECT || kind == name)
            return makeKind(context, row);
    }
}

} // namespace TutorialStepFactory
} // namespace zanderly::quests
