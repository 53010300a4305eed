/*
 * Decides when the steps played on the HUD and on an object's panel can start, what touches they
 * let through and when they are done. `isPossible` finds the controls and, where a step waits for
 * a tap or an event, attaches its listeners; `clean` takes them off before the base class
 * finishes. `checkLock` answers true for a touch to hold back. Holding steps and the panel-opening
 * step read their completion afresh at each check, while the others wait for a tap, an action or a
 * schedule event. Found controls are kept and searched for again when they are gone.
 */
#include "gui/ControlIds.h"
#include "gui/GUIContainer.h"
#include "platform/InputEvents.h"
#include "quests/tutorial/TutorialContext.h"
#include "quests/tutorial/steps/GUIElementFinder.h"
#include "quests/tutorial/steps/StepKinds.h"
#include "quests/tutorial/steps/StepSupport.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/events/WorldEvents.h"

namespace zanderly::quests {

using platform::TouchEvent;

namespace {

template <class Owner>
void listenForTaps(const Elements& elements, Owner* owner, void (Owner::*method)()) {
    for (const Weak<gui::GUIContainer>& element : elements) {
        if (steps::isLive(element))
            element->addListener(TouchEvent::kTap, owner, method);
    }
}

void stopListening(const Elements& elements, const Object* owner, auto method) {
    for (const Weak<gui::GUIContainer>& element : elements) {
        if (steps::isLive(element))
            element->removeListener(TouchEvent::kTap, owner, method);
    }
}

// A closed panel has no root and gives an empty list rather than an error.
Elements findAll(std::string_view id, const Ref<gui::GUIContainer>& root) {
    Elements found;
    if (root) {
        for (const Ref<gui::GUIContainer>& element : GUIElementFinder::findMultiple(id, *root))
            found.emplace_back(element);
    }
    return found;
}

bool anyHit(const Elements& elements, const TouchEvent& touch) {
    return std::ranges::any_of(elements, [&](const auto& element) { return steps::hits(element, touch); });
}

bool anyHit(const Elements& elements, Point at) {
    return std::ranges::any_of(elements, [&](const auto& element) { return steps::hits(element, at); });
}

bool anyGone(const Elements& elements) {
    return elements.empty() || !std::ranges::all_of(elements, steps::isLive);
}

} // namespace

// Holding a control.

bool HoldStep::isPossible() {
    if (!canHold())
        return false;
    // A control found earlier is kept while it lives; the search runs again after the interface
    // has rebuilt it.
    if (const Ref<gui::GUIContainer> lookup = getLookupContainer(); !steps::isLive(_element) && lookup)
        _element = GUIElementFinder::find(row()["target"].textOr(), *lookup);
    // A control that is there but takes no touch would leave a locked step with nothing to touch.
    return steps::takesTouches(_element);
}

// Set from the present state at each check, so the step falls back to undone when the finger lifts
// or slides off the control.
void HoldStep::checkCompletion() {
    const std::optional<Point> touch = context().getCurrentTouchPosition();
    const std::optional<Rect> bounds = steps::isLive(_element) ? _element->getBounds() : std::nullopt;
    setCompleted(touch && bounds && bounds->contains(*touch));
}

// Lets a touch-down on the control through and holds back the rest, taps included.
bool HoldStep::checkLock(const TouchEvent& touch) {
    return !(touch.type() == TouchEvent::kBegin && steps::hits(_element, touch));
}

bool HoldHudStep::canHold() const {
    return context().getOpenedPopupType().empty() && !context().isIngameHudOpened();
}

Ref<gui::GUIContainer> HoldHudStep::getLookupContainer() const {
    return steps::hud();
}

bool HoldIngameHudStep::canHold() const {
    return context().getOpenedPopupType().empty() && context().isIngameHudOpened();
}

Ref<gui::GUIContainer> HoldIngameHudStep::getLookupContainer() const {
    return steps::ingameHud();
}

// Tapping a control of the HUD.

bool HudPerformStep::isPossible() {
    if (!context().getOpenedPopupType().empty() || context().isIngameHudOpened())
        return false;
    if (!steps::isLive(_element)) {
        _element = GUIElementFinder::find(row()["target"].textOr(), *steps::hud());
        // Attached once for a control found, since this branch runs again only after the old one
        // is gone.
        if (_element)
            _element->addListener(TouchEvent::kTap, this, &HudPerformStep::onTapped);
    }
    return steps::takesTouches(_element);
}

Ref<gui::GUIContainer> HudPerformStep::getLookupContainer() const {
    return steps::hud();
}

bool HudPerformStep::checkLock(const TouchEvent& touch) {
    return !(touch.type() == TouchEvent::kTap && steps::hits(_element, touch));
}

void HudPerformStep::clean() {
    if (steps::isLive(_element))
        _element->removeListener(TouchEvent::kTap, this, &HudPerformStep::onTapped);
    TutorialStep::clean();
}

// Opening an object's panel.

Ref<gui::GUIContainer> IngameHudCreateStep::getLookupContainer() const {
    return steps::hud();
}

void IngameHudCreateStep::checkCompletion() {
    // `target` pairs an initializer's type with its id; the answer is taken anew at each check, so
    // it can turn false again.
    const Value target = row()["target"];
    setCompleted(steps::offersInitializer(context(), target[0], target[1], false));
}

// Performing an action from the panel.

bool IngameHudPerformStep::isPossible() {
    const TutorialContext& game = context();
    if (!game.isIngameHudOpened() || !game.getOpenedPopupType().empty() || game.showsTip() || completedFlag())
        return false;
    // One entry names a control to tap; two give an initializer's type and id, whose buttons are
    // dragged. `_byInitializer` records the form for the lock, the event handler and `clean()`.
    const Value target = row()["target"];
    if (target.size() == 1) {
        _byInitializer = false;
        // Old buttons that still live would keep their tap listener, so they are released before
        // the list is replaced.
        if (!buttonsLive()) {
            releaseButtons();
            _buttons = findAll(target[0].textOr(), steps::ingameHud());
            listenForTaps(_buttons, this, &IngameHudPerformStep::onTapped);
        }
        // The panel performs a button at its release and closes before the tap arrives.
        G::eventBus->addEventListener(shell::InitializerPerformedEvent::TYPE, this, &IngameHudPerformStep::onPerformed);
        return std::ranges::any_of(_buttons, steps::takesTouches);
    }
    if (target.size() == 2 && steps::offersInitializer(game, target[0], target[1], true)) {
        _byInitializer = true;
        G::eventBus->addEventListener(shell::InitializerPerformedEvent::TYPE, this, &IngameHudPerformStep::onPerformed);
        // A finger that came down on the button under the step before, as a hold does, goes on dragging it.
        findInitializerButtons();
        if (const std::optional<Point> touch = game.getCurrentTouchPosition(); touch && !_holding)
            _holding = anyHit(_buttons, *touch);
        // Offered in a row that has scrolled away, it has no button that the lock would let through.
        return std::ranges::any_of(_buttons, steps::takesTouches);
    }
    return false;
}

bool IngameHudPerformStep::buttonsLive() const {
    return !_buttons.empty() && steps::isLive(_buttons.front());
}

void IngameHudPerformStep::releaseButtons() {
    stopListening(_buttons, this, &IngameHudPerformStep::onTapped);
    _buttons.clear();
}

void IngameHudPerformStep::onPerformed(const shell::InitializerPerformedEvent& event) {
    const Value target = row()["target"];
    if (!_byInitializer) {
        // The tap on a found button, which the panel takes for itself.
        const std::optional<Point> touch = context().getCurrentTouchPosition();
        // The event names an initializer, not a control, so the finger's position tells whether a
        // found button was meant.
        if (touch && anyHit(_buttons, *touch))
            setCompleted(true);
        return;
    }
    // The id is compared as text, so a content id of 12 matches an event's "12".
    if (target[0] == event.getInitializerType() && target[1].toText() == event.getInitializerId())
        setCompleted(true);
}

Ref<gui::GUIContainer> IngameHudPerformStep::getLookupContainer() const {
    return steps::ingameHud();
}

bool IngameHudPerformStep::checkLock(const TouchEvent& touch) {
    return _byInitializer ? checkInitializer(touch) : checkButton(touch);
}

bool IngameHudPerformStep::checkButton(const TouchEvent& touch) const {
    // The first of the buttons that the player can reach.
    const auto first = std::ranges::find_if(_buttons, steps::takesTouches);
    // The kind of touch is not tested, so press, move and release on that button pass alike;
    // without a reachable button the step locks everything.
    return first == _buttons.end() || !steps::hits(*first, touch);
}

void IngameHudPerformStep::findInitializerButtons() {
    if (!buttonsLive())
        _buttons = findAll(row()["target"][1].textOr(), steps::ingameHud());
}

// Follows one drag from press to release. A touch-down on a button passes and sets `_holding`;
// moves then pass wherever the finger goes, and the release passes and clears the flag. A press
// beside the buttons does not set the flag, so its moves and release are held back, and a tap is
// held back in either case.
bool IngameHudPerformStep::checkInitializer(const TouchEvent& touch) {
    findInitializerButtons();
    if (touch.type() == TouchEvent::kBegin && anyHit(_buttons, touch)) {
        _holding = true;
        return false;
    }
    if (touch.type() == TouchEvent::kMove)
        return !_holding;
    if (touch.type() == TouchEvent::kEnd && _holding) {
        _holding = false;
        return false;
    }
    return true;
}

void IngameHudPerformStep::clean() {
    // Just the one-entry form put tap listeners on its buttons.
    if (!_byInitializer)
        releaseButtons();
    _buttons.clear();
    if (G::eventBus)
        G::eventBus->removeEventListeners(this);
    TutorialStep::clean();
}

// Waiting for a timer or for the end of an action.

bool TimeFinishStep::isPossible() {
    if (!context().getOpenedPopupType().empty())
        return false;
    const Ref<script::Schedule> schedule = context().getIngameHudSchedule();
    if (!schedule || !isTargetSchedule(schedule->getInitializer(), schedule->getId()))
        return false;
    // Listening starts once the panel shows the target's schedule and lasts until `clean()`, so
    // the event counts even if the panel has closed by then.
    listen();
    return true;
}

bool TimeFinishStep::isTargetSchedule(std::string_view initializer, const Value& id) const {
    const Value target = row()["target"];
    return target[0] == initializer && looseEquals(target[1], id);
}

// This and `passedBeforeResume()` are what `ActionFinishStep` replaces: it waits for the end of
// the action instead of its timer.
std::string_view TimeFinishStep::eventType() const {
    return shell::ScheduleEvent::TIMEDOUT;
}

bool TimeFinishStep::passedBeforeResume() const {
    // A field that has grown and waits to be collected has passed its timer.
    return std::ranges::none_of(G::macros->getSchedules(), [this](const Ref<script::Schedule>& schedule) {
        return schedule->getTimeout() && isTargetSchedule(schedule->getInitializer(), schedule->getId());
    });
}

std::string_view ActionFinishStep::eventType() const {
    return shell::ScheduleEvent::FINISHED;
}

bool ActionFinishStep::passedBeforeResume() const {
    // A matching schedule counts here whether its timer has run out or not, so a grown field that
    // waits to be collected is not finished yet.
    return std::ranges::none_of(G::macros->getSchedules(), [this](const Ref<script::Schedule>& schedule) {
        return isTargetSchedule(schedule->getInitializer(), schedule->getId());
    });
}

// A listener added after `clean()` would have nothing left to remove it.
void TimeFinishStep::listen() {
    if (!cleaned())
        G::eventBus->addEventListener(eventType(), this, &TimeFinishStep::onScheduleEvent);
}

void TimeFinishStep::checkCompletion() {
    // The event may have come before the restart, and would then never come again.
    if (_resumed && !completedFlag() && passedBeforeResume())
        setCompleted(true);
}

void TimeFinishStep::onScheduleEvent(const shell::ScheduleEvent& event) {
    if (completedFlag() || !isTargetSchedule(event.getInitializer(), event.getId()))
        return;
    // Completing can clean the step, so `cleaned()` is asked afterwards, before the context is
    // used.
    setCompleted(true);
    // The context does not watch schedules.
    if (!cleaned())
        context().notifyUpdated();
}

Ref<gui::GUIContainer> TimeFinishStep::getLookupContainer() const {
    return steps::ingameHud();
}

bool TimeFinishStep::checkLock(const TouchEvent& touch) {
    // Searched again when one button is gone, or while none was found; taps on speed-up buttons
    // are what the lock lets through.
    if (anyGone(_speedUps))
        _speedUps = findAll(ControlIds::SPEED_UP, steps::ingameHud());
    return !(touch.type() == TouchEvent::kTap && anyHit(_speedUps, touch));
}

void TimeFinishStep::clean() {
    if (G::eventBus)
        G::eventBus->removeEventListeners(this);
    _speedUps.clear();
    TutorialStep::clean();
}

} // namespace zanderly::quests
