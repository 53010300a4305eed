/*
 * Watches the game's state for chains that wait, and starts each when its condition holds. Every
 * subclass answers one question from the context and its row's `data`; the base class asks it at
 * each update of the context. The first yes detaches the trigger and passes the chain's id to
 * `G::tutorial`. Conditions read the current state, not an event.
 */
#include "quests/tutorial/TutorialTriggers.h"

#include "quests/tutorial/Tutorial.h"
#include "quests/tutorial/TutorialContext.h"
#include "quests/tutorial/steps/StepSupport.h"
#include "shell/G.h"

#include <stdexcept>

namespace zanderly::quests {
namespace {

class HudTrigger final : public TutorialTrigger {
public:
    using TutorialTrigger::TutorialTrigger;

private:
    bool isFullfilled() const override {
        // Data that reads as empty text would otherwise equal the empty name that stands for no
        // open screen.
        return !context().getOpenedHud().empty() && context().getOpenedHud() == data().textOr();
    }
};

class PopupTrigger final : public TutorialTrigger {
public:
    using TutorialTrigger::TutorialTrigger;

private:
    bool isFullfilled() const override {
        return !context().getOpenedPopupType().empty() && context().getOpenedPopupType() == data().textOr();
    }
};

class TutorialCompletedTrigger final : public TutorialTrigger {
public:
    using TutorialTrigger::TutorialTrigger;

private:
    // A chain that was already complete when the trigger was made counts too, at the next update.
    bool isFullfilled() const override { return context().isCompleted(data().textOr()); }
};

class IngameHudTrigger final : public TutorialTrigger {
public:
    using TutorialTrigger::TutorialTrigger;

private:
    bool isFullfilled() const override { return steps::offersInitializer(context(), data()[0], data()[1], true); }
};

} // namespace

TutorialTrigger::TutorialTrigger(TutorialContext& context, Value row) : _context(context), _row(std::move(row)) {}

void TutorialTrigger::constructed() {
    Object::constructed();
    _context->updated.add(this, &TutorialTrigger::check, TutorialContext::TRIGGER_PRIORITY);
}

void TutorialTrigger::check() {
    // `clean` nulls the context, so a trigger that has fired or been cleaned stops here.
    if (!_context || !isFullfilled())
        return;
    // The id is copied out because `clean` drops the row. Cleaning comes before the start, so an
    // update fired while the chain starts no longer reaches this trigger.
    const std::string chainId = _row["id"].toText();
    clean();
    G::tutorial->showChain(chainId, true);
}

void TutorialTrigger::clean() {
    if (_context)
        _context->updated.removeOwner(this);
    _context = nullptr;
    _row = nullptr;
}

namespace TriggerFactory {

Ref<TutorialTrigger> createTrigger(TutorialContext& context, const Value& row) {
    namespace T = TutorialTriggerTypes;
    // For example, {type: "popup", data: "x"} gives a `PopupTrigger` that fires once the opened
    // popup is "x".
    const Value type = row["trigger"]["type"];
    if (type == T::HUD_TRIGGER)
        return make<HudTrigger>(context, row);
    if (type == T::POPUP_TRIGGER)
        return make<PopupTrigger>(context, row);
    if (type == T::TUTORIAL_TRIGGER)
        return make<TutorialCompletedTrigger>(context, row);
    if (type == T::INGAME_HUD_TRIGGER)
        return make<IngameHudTrigger>(context, row);
    throw std::invalid_argument("Unsupported trigger type!");
}

} // namespace TriggerFactory
} // namespace zanderly::quests
