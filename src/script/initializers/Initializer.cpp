/*
 * Carries an action from the player's click to a running script. The base perform tests the
 * requirements, charges them, tells listeners and sends analytics; a kind that overrides it then
 * calls runMacro, which builds a schedule with the members and arguments and executes it. Button
 * texts and marks are worked out separately, from the descriptor and the target. Nothing is
 * charged unless every requirement was met.
 */
#include "script/initializers/Initializer.h"

#include "base/Numbers.h"
#include "link/analytics/AnalyticsManager.h"
#include "platform/tween/Tweens.h"
#include "script/initializers/AnalyticsPerformArgs.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "script/language/Operators.h"
#include "script/language/ScriptHost.h"
#include "script/properties/Properties.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/targets/TargetObject.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/events/WorldEvents.h"
#include "world/objects/WorldObject.h"

namespace zanderly::script {

namespace {

constexpr double kSecondsBetweenCostTexts = 0.3;

/// The delays belong to the event bus, so a reload drops them and the end of the object does not.
void floatCosts(const std::vector<std::string>& costs, Point position) {
    double delay = 0;
    for (const std::string& cost : costs) {
        // The lambda copies the text and the position because the list of costs is gone by the
        // time it runs. Three costs appear after 0, 0.3 and 0.6 seconds.
        platform::delayedCall(G::eventBus.get(), delay,
                              [cost, position] { ScriptHost::installed().floatCost("-" + cost, position); });
        delay += kSecondsBetweenCostTexts;
    }
}

/// The arguments are a property and, if its value is not to be shown as it is, an operator and an operand.
Initializer::TextData propertyText(const world::WorldObject& object, const Value& args) {
    double value = object.properties->getValue(args[0].toText()).toNumber();
    if (args.size() > 1)
        value = Operators::evaluate(args[1].toText(), value, args[2]).toNumber();
    // The style follows the value after the operator was applied, so a result of 0 gets
    // "numbers_40".
    return {toFixed(value, 0), value > 0 ? "numbers_30" : "numbers_40"};
}

std::vector<std::pair<std::string_view, Initializer::TextMethod::Write>>& textMethods() {
    // A function's own static, so that TextMethod constants in other source files can add to it
    // before this file's globals are initialized.
    static std::vector<std::pair<std::string_view, Initializer::TextMethod::Write>> methods;
    return methods;
}

} // namespace

Initializer::TextMethod::TextMethod(std::string_view name, Write write) {
    textMethods().emplace_back(name, write);
}

Initializer::Initializer(Ref<world::WorldObject> target, InitializerDescriptor& descriptor, Requirements requirements)
    : _descriptor(descriptor), _id(descriptor.getId()), _target(std::move(target)),
      _requirements(std::move(requirements)) {}

Initializer& Initializer::addRequirements(const Requirements& requirements) {
    _requirements.insert(_requirements.end(), requirements.begin(), requirements.end());
    return *this;
}

Initializer& Initializer::setId(Value id) {
    _id = std::move(id);
    return *this;
}

Initializer& Initializer::setMark(bool on) {
    _mark = on;
    return *this;
}

Initializer& Initializer::addArgs(Value args) {
    _args = std::move(args);
    return *this;
}

Initializer& Initializer::setPrePerformCallback(std::function<void()> callback) {
    _prePerformCallback = std::move(callback);
    return *this;
}

std::uint32_t Initializer::getShown() const {
    const auto& widget = _descriptor->getWidgetDescriptor();
    return (widget ? widget->additionalsShown : 0) | (_mark ? WidgetDescriptor::kOutline : 0);
}

std::optional<Initializer::TextData> Initializer::getInitializerTextData() const {
    const Value& details = _descriptor->getTooltipDetails();
    // The built-in "property" is tested first, so a registered method of that name would not be
    // reached. Among registered methods of one name, the first wins.
    if (_target && details["text_method"] == "property")
        return propertyText(*_target, details["text_args"]);
    for (const auto& [name, write] : textMethods()) {
        if (_target && details["text_method"] == name)
            return write(*_target, details["text_args"]);
    }
    return std::nullopt;
}

Value Initializer::getArgs(const Ref<ITarget>& target) const {
    // The initializer's own pairs come first, so findArg on the result prefers them to the
    // descriptor's pairs of the same key.
    return joinLists({_args, _descriptor->getArgs(target)});
}

bool Initializer::perform(const Ref<world::IInteractable>& interactable) {
    // The object may have gone while a popup held this initializer.
    if ((_target && _target->isDestroyed()) || !testRequirements(interactable))
        return false;
    // From here on the action counts as performed, and nothing below can turn the answer to false.
    commitRequirements();
    if (_target)
        _target->getActionPerformSignal().dispatch(*_target, _id);
    // Cleared after the signal, so its listeners can still see the mark.
    _mark = false;
    G::eventBus->dispatchEvent(shell::InitializerPerformedEvent(_descriptor->getType(), _descriptor->getId().textOr()));
    if (_prePerformCallback)
        _prePerformCallback();
    // Comes after the charge and the callback, so parameters read from the object show its state
    // after both.
    sendAnalytics();
    return true;
}

bool Initializer::testRequirements(const Ref<world::IInteractable>& interactable) {
    bool allMet = true;
    // Iterates over a copy, so that update or fallback may change the initializer's own list
    // without breaking the loop.
    for (const Ref<RequirementDescription>& requirement : Requirements(_requirements)) {
        requirement->update(_target);
        if (requirement->isFullfilled())
            continue;
        // A fallback that answers true has taken over: the action ends here without the missing
        // requirements being shown, even if an earlier one was unmet, and later ones are not
        // updated.
        if (requirement->fallback(interactable))
            return false;
        allMet = false;
    }
    // The loop went through all the requirements first, so each has been updated for this target
    // before they are shown.
    if (!allMet) {
        const Ref<IHUDDescriptor> panel = G::screens->panelDescriptor();
        if (panel && panel->getHideOnClick())
            G::screens->closePanel();
        G::screens->showMissingRequirements(*this, _target, interactable);
    }
    return allMet;
}

void Initializer::commitRequirements() {
    std::vector<std::string> costs;
    // The texts are gathered before each commit and floated together afterwards, staggered over
    // the target. Without a target the costs are still charged, but no text appears.
    for (const Ref<RequirementDescription>& requirement : Requirements(_requirements)) {
        requirement->addFloatingTexts(costs);
        requirement->commit(_id.textOr());
    }
    if (_target)
        floatCosts(costs, _target->getPosition());
}

void Initializer::sendAnalytics() const {
    const Value parameters = Value::record();
    for (const Ref<IAnalyticsPerformArg>& parameter : _descriptor->getAnalyticsArgs()) {
        // The descriptor is asked for its arguments without a target here, so its getArgs must
        // accept an empty one.
        parameter->extract(_target, getArgs(nullptr));
        parameters.set(parameter->getArgName(), parameter->getArgValue());
    }
    G::analyticsMgr->sendPerform(_descriptor->getType(), _id.textOr(), parameters);
}

std::vector<Ref<ITarget>> Initializer::getMembers() {
    return {TargetObject::of(_target)};
}

Ref<Schedule> Initializer::initialize() const {
    return G::macros->createSchedule(_descriptor->getType(), _id);
}

Initializer::Run Initializer::prepareRun() {
    // The first member becomes the owner whose arguments are pushed, so an override of getMembers
    // must keep the target in front and never return an empty list.
    const Macro::Members members = getMembers();
    const Ref<Schedule> schedule = initialize();
    return {schedule, schedule->pushMacro().setMembers(members).initMembers(), members.front()};
}

void Initializer::runMacro(const Value& macroId) {
    const Run run = prepareRun();
    run.macro->setupActions(macroId);
    // The arguments have to be on the schedule's data stack before execute, because the script may
    // read them from its first action on.
    run.schedule->getDataStack().pushMultiple(getArgs(run.owner));
    run.schedule->execute();
}

} // namespace zanderly::script
