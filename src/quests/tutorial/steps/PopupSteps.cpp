/*
 * Runs the tutorial steps that are played out on popups and on the close controls of books and
 * panels. Each step reads its targets from its row and compares them with what the context reports
 * as open. Completion comes from polling in checkCompletion(), from a tap listener or from an
 * input's change signal. In the steps that wait for a control, isPossible() also finds it and
 * stores it weakly, so checkLock() works on what the last isPossible() call found.
 */
#include "gui/ControlIds.h"
#include "gui/GUIContainer.h"
#include "gui/IInputComponent.h"
#include "platform/InputEvents.h"
#include "quests/tutorial/TutorialContext.h"
#include "quests/tutorial/steps/GUIElementFinder.h"
#include "quests/tutorial/steps/StepKinds.h"
#include "quests/tutorial/steps/StepSupport.h"
#include "script/language/Operators.h"
#include "script/schedules/Schedule.h"
#include "shell/G.h"
#include "shell/Screens.h"

namespace zanderly::quests {

using platform::TouchEvent;

// Going from one popup to another.

bool PopupOpenStep::isPossible() {
    // The row names the goal first and the start second: with target ["shop", "bag"] the step is
    // possible while "bag" is open and completes once "shop" is.
    return context().getOpenedPopupType() == row()["target"][1].textOr();
}

void PopupOpenStep::checkCompletion() {
    if (!completedFlag() && context().getOpenedPopupType() == row()["target"][0].textOr())
        setCompleted(true);
}

Ref<gui::GUIContainer> PopupOpenStep::getLookupContainer() const {
    return steps::currentPopup();
}

// Tapping a control of a popup.

bool PopupPerformStep::isNamed(std::string_view popup) const {
    // An empty type means that no popup is open; it must not match an empty name in the row.
    if (popup.empty())
        return false;
    const std::vector<std::string> names = GUIElementFinder::idsOf(row()["target"][0]);
    return std::ranges::find(names, popup) != names.end();
}

// The open popup's type is part of the id, so one step has different hints in each popup: id "tap"
// with "shop" open gives "tapshop".
std::string PopupPerformStep::getHintsContainerId() const {
    return row()["id"].toText() + context().getOpenedPopupType();
}

// When target[0] is a list, hints runs parallel to it: with names ["bag", "shop"] and "shop" open,
// the result is hints[1]. A single name gets the whole hints value, and an open popup that is not
// listed gets null.
Value PopupPerformStep::getHintsIds() const {
    const Value names = row()["target"][0];
    if (!names.isList())
        return row()["hints"];
    const std::string opened = context().getOpenedPopupType();
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index] == opened)
            return row()["hints"][index];
    }
    return nullptr;
}

bool PopupPerformStep::isPossible() {
    if (!isNamed(context().getOpenedPopupType()))
        return false;
    const Ref<gui::GUIContainer> popup = steps::currentPopup();
    // One dead control is enough to search for all of them again. An empty list counts as stale
    // too, so a control that appears late is found by a later call.
    const bool stale =
        _popup.get() != popup.get() || _elements.empty() || !std::ranges::all_of(_elements, steps::isLive);
    if (stale) {
        // Controls that are still alive lose their listener first, or the search below would add a
        // second one to them.
        release();
        _popup = popup;
        // Every popup on the layer, not only the current one.
        for (const Ref<gui::GUIContainer>& element : GUIElementFinder::findMultipleArray(
                 GUIElementFinder::idsOf(row()["target"][1]), G::screens->popupLayer())) {
            _elements.emplace_back(element);
            element->addListener(TouchEvent::kTap, this, &PopupPerformStep::onTapped);
        }
    }
    // Only a control that takes a touch is asked for; a locked step could not be passed otherwise.
    return std::ranges::any_of(_elements, steps::takesTouches);
}

void PopupPerformStep::release() {
    for (const Weak<gui::GUIContainer>& element : _elements) {
        if (steps::isLive(element))
            element->removeListener(TouchEvent::kTap, this, &PopupPerformStep::onTapped);
    }
    _elements.clear();
}

Ref<gui::GUIContainer> PopupPerformStep::getLookupContainer() const {
    return steps::currentPopup();
}

// Only a tap on one of the found controls answers false; any other type of touch answers true even
// there.
bool PopupPerformStep::checkLock(const TouchEvent& touch) {
    return !(touch.type() == TouchEvent::kTap &&
             std::ranges::any_of(_elements, [&](const auto& element) { return steps::hits(element, touch); }));
}

void PopupPerformStep::clean() {
    release();
    TutorialStep::clean();
}

// Setting an input.

bool PopupInputStep::isPossible() {
    if (context().getOpenedPopupType() != row()["target"][0].textOr())
        return false;
    const Ref<gui::GUIContainer> popup = steps::currentPopup();
    // The search and the subscription are done once per popup and input, not on every call.
    if (!steps::isLive(_input) || _popup.get() != popup.get()) {
        _popup = popup;
        _input = nullptr;
        const Ref<gui::GUIContainer> found =
            popup ? GUIElementFinder::find(row()["target"][1].textOr(), *popup) : nullptr;
        // A control that is no input leaves _input empty, so the step stays impossible and the
        // next call searches again.
        if (const Ref<gui::IInputComponent> input = found.as<gui::IInputComponent>()) {
            _input = found;
            input->onValueChanged().add(this, &PopupInputStep::evaluate);
            // The signal reports changes only, so a value that is already right has to be tested
            // here. This means that isPossible() itself can complete the step.
            evaluate(input->getValue());
        }
    }
    return steps::takesTouches(_input);
}

void PopupInputStep::evaluate(const Value& value) {
    const Value wanted = row()["target"][2];
    // target[2] holds the operator first and its operand second: for [op, 5] and an input at 7, op
    // is applied to 7 and 5 in that order.
    _wanted = script::Operators::evaluate(wanted[0].textOr(), value, wanted[1]).truthy();
    // Runs at every change, so moving the input away from the wanted value takes the completion
    // back.
    setCompleted(_wanted);
}

void PopupInputStep::checkCompletion() {
    // Leaving the popup undoes the step, unless a finger is still on the control.
    if (context().getOpenedPopupType() != row()["target"][0].textOr() && !context().getCurrentTouchPosition())
        setCompleted(false);
}

Ref<gui::GUIContainer> PopupInputStep::getLookupContainer() const {
    return steps::currentPopup();
}

bool PopupInputStep::checkLock(const TouchEvent& touch) {
    return !steps::hits(_input, touch);
}

void PopupInputStep::clean() {
    if (steps::isLive(_input) && _popup.get() == steps::currentPopup().get()) {
        if (const Ref<gui::IInputComponent> input = _input.lock().as<gui::IInputComponent>())
            input->onValueChanged().removeOwner(this);
    }
    TutorialStep::clean();
}

// An explaining popup.

bool PopupOverlayStep::isPossible() {
    return context().getOpenedPopupType() == row()["target"].textOr();
}

void PopupOverlayStep::checkCompletion() {
    // Any finger on the stage counts, wherever it lies.
    if (!completedFlag() && context().getCurrentTouchPosition())
        setCompleted(true);
}

Ref<gui::GUIContainer> PopupOverlayStep::getLookupContainer() const {
    return steps::currentPopup();
}

// Opening a popup.

void PopupShowStep::checkCompletion() {
    // isCompleted() may poll many times before the next frame; the flag keeps it to one pending
    // show().
    if (completedFlag() || _scheduled)
        return;
    _scheduled = true;
    G::enterFrame.addOnce(this, &PopupShowStep::show);
}

void PopupShowStep::show() {
    _scheduled = false;
    // A step cleaned meanwhile, with its chain, shows nothing.
    if (cleaned() || completedFlag())
        return;
    // Read before setCompleted(), whose listeners may clean the step and so set the row to null.
    const Value target = row()["target"];
    setCompleted(true);
    Value arguments = Value::list();
    // Entry 0 is the popup's type and the rest are its arguments: ["gift", 3, "red"] opens "gift"
    // with [3, "red"].
    for (std::size_t index = 1; index < target.size(); ++index)
        arguments.push(target[index]);
    G::screens->openPopupWithList(target[0].textOr(), arguments);
}

// Touches are locked until some popup shows.
bool PopupShowStep::checkLock(const TouchEvent&) {
    return !G::screens->showsPopup();
}

// Closing a popup, a book or a panel.

CloseStep::CloseStep(TutorialContext& context, Value row) : TutorialStep(context, std::move(row)) {
    // Read through this->row(), because the parameter of the same name has already been moved
    // from. An unknown kind throws, so such a step is never built.
    const Value kind = this->row()["target"][0];
    if (kind == "popup")
        _closeTarget = Target::Popup;
    else if (kind == "book")
        _closeTarget = Target::Hud;
    else if (kind == "honey")
        _closeTarget = Target::IngameHud;
    else
        throw std::invalid_argument("Not supported close target");
}

bool CloseStep::isOpen() const {
    const Value target = row()["target"];
    const TutorialContext& game = context();
    switch (_closeTarget) {
    case Target::Popup:
        // target[1] may name several popups, and one that is still queued counts as open;
        // otherwise the step would complete just before it appears.
        return std::ranges::any_of(GUIElementFinder::idsOf(target[1]), [&](const std::string& name) {
            return game.getOpenedPopupType() == name || game.isPopupQueued(name);
        });
    case Target::Hud: return !game.getOpenedHud().empty() && game.getOpenedHud() == target[1].textOr();
    case Target::IngameHud: {
        // The panel counts as open if it offers the initializer, locked or not, or if its
        // schedule, checked below, has that initializer and id.
        if (steps::offersInitializer(game, target[1], target[2], false))
            return true;
        const Ref<script::Schedule> schedule = game.getIngameHudSchedule();
        return schedule && target[1] == schedule->getInitializer() && looseEquals(target[2], schedule->getId());
    }
    }
    return false;
}

bool CloseStep::isPossible() {
    if (!isOpen())
        return false;
    // A popup that came meanwhile stands over the book's tab and the panel, which take no touches until it goes; the
    // step comes back with them.
    if (_closeTarget != Target::Popup && !context().getOpenedPopupType().empty())
        return false;
    // A book's tab is its close control only while the book is up.
    const bool held = steps::isLive(_element) && _element.lock()->containerId == ControlIds::CLOSE;
    if (const Ref<gui::GUIContainer> lookup = getLookupContainer(); !held && lookup)
        _element = GUIElementFinder::find(ControlIds::CLOSE, *lookup);
    // A close control that is turned off cannot take the touch that the step would wait for.
    return steps::takesTouches(_element);
}

void CloseStep::checkCompletion() {
    // Set anew at every poll: a target that was never open completes the step at once, and one
    // that opens again takes the completion back.
    setCompleted(!isOpen());
}

Ref<gui::GUIContainer> CloseStep::getLookupContainer() const {
    switch (_closeTarget) {
    case Target::Popup: return steps::currentPopup();
    case Target::Hud: return steps::hud();
    case Target::IngameHud: return steps::ingameHud();
    }
    return nullptr;
}

bool CloseStep::checkLock(const TouchEvent& touch) {
    return !steps::hits(_element, touch);
}

} // namespace zanderly::quests
