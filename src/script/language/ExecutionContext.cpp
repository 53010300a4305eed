/*
 * Runs macros against a shared data stack. Macros are pushed or queued first, then execute steps
 * the front one until the stack is empty, a hook stops the run or a limit is reached. Unless a
 * hook stopped it, the run ends in reset, which here cleans the context for good. Subclasses
 * change the course through createMacro, onComplete, onPause and reset.
 */
#include "script/language/ExecutionContext.h"

#include "script/ScriptError.h"
#include "script/language/ScriptHost.h"
#include "script/properties/PlayerProperties.h"
#include "script/targets/TargetGame.h"
#include "script/targets/TargetObject.h"
#include "script/targets/TargetStack.h"
#include "script/uris/Uris.h"

namespace zanderly::script {

namespace {

// Far beyond any honest script: only a macro that starts itself gets there.
constexpr int kMaxSteps = 20'000;
// Limits the macros waiting at one time: 256 may still run, and with 257 the run is cut off before
// the next step.
constexpr std::size_t kMaxMacros = 256;

} // namespace

ExecutionContext::ExecutionContext(std::string initializer, Value id)
    : _dataStack(make<Stack>()), _initializer(std::move(initializer)), _id(std::move(id)) {}

void ExecutionContext::run(const Value& records) {
    const auto context = make<ExecutionContext>();
    context->pushMacro().parseExpressions(records);
    context->execute();
}

ExecutionContext& ExecutionContext::setId(Value id) {
    _id = std::move(id);
    return *this;
}

ExecutionContext& ExecutionContext::setInitializer(std::string type) {
    _initializer = std::move(type);
    return *this;
}

// The cached stack target wraps the old stack, so it is dropped and getTarget makes a new one on
// demand. Otherwise scripts would go on addressing the replaced stack.
ExecutionContext& ExecutionContext::setDataStack(Stack& stack) {
    _dataStack = stack;
    _stackTarget.reset();
    return *this;
}

ExecutionContext& ExecutionContext::parseDataStack(const Value& pairs) {
    return setDataStack(*make<Stack>(pairs));
}

ExecutionContext& ExecutionContext::setCurrentTarget(Ref<ITarget> target) {
    _currentTarget = std::move(target);
    return *this;
}

ExecutionContext& ExecutionContext::push(Value name, Value value) {
    _dataStack->push(std::move(name), std::move(value));
    return *this;
}

ExecutionContext& ExecutionContext::execute() {
    // The count starts anew with each call, so a run that is paused and executed again gets the
    // full number of steps again.
    for (int steps = 0; !_macroStack.empty(); ++steps) {
        if (steps == kMaxSteps || _macroStack.size() > kMaxMacros) {
            reportScriptError("A script runs without end");
            break;
        }
        Macro& macro = *_macroStack.front();
        const Result result = macro.step(*this);
        // The step may have cleaned this context and thereby released the macro, so this has to be
        // checked before the macro is passed to a hook.
        if (_cleaned)
            break;
        // When a hook answers true, the run returns without reset, which keeps the remaining
        // macros and the data stack for the next execute.
        if ((result == Result::Completed && onComplete(macro)) || (result == Result::Paused && onPause(macro)))
            return *this;
    }
    // Also reached after a cut-off, so the leftover macros are cleaned too. A run that was cleaned
    // during a step is not reset again.
    if (!_cleaned)
        reset();
    return *this;
}

void ExecutionContext::drop(Point position, const Value& rewards) {
    ScriptHost::installed().drop(position, rewards);
}

Properties& ExecutionContext::getProperties() {
    return ScriptHost::installed().properties();
}

Notification ExecutionContext::notification(ITarget& notifier, UriPath path) {
    return ScriptHost::installed().uris().notification(path, notifier, 1, this);
}

Notification ExecutionContext::notification(ITarget& notifier, UriPath path, UnheardPath& unheard) {
    return ScriptHost::installed().uris().notification(unheard, path, notifier, 1, this);
}

Ref<ITarget> ExecutionContext::getTarget(TargetDescription description) {
    switch (description.kind) {
    case TargetDescription::Kind::Game:
        if (!_gameTarget)
            _gameTarget = make<TargetGame>();
        return _gameTarget;
    case TargetDescription::Kind::Stack:
        if (!_stackTarget)
            _stackTarget = make<TargetStack>(*_dataStack);
        return _stackTarget;
    case TargetDescription::Kind::Identity: return _dataStack->peekTarget("identity");
    case TargetDescription::Kind::Member: break;
    }
    return getMember(description.member);
}

Ref<ITarget> ExecutionContext::categoriesTarget(const Value& categories) {
    const Ref<world::WorldObject> object = ScriptHost::installed().firstWithCategories(categories);
    return object ? make<TargetObject>(*object) : nullptr;
}

// The flag is set first, so that execute stops after the current step.
void ExecutionContext::clean() {
    _cleaned = true;
    // Walks over a copy, so that a macro that changes the macro stack while it is cleaned cannot
    // upset the loop.
    for (const Ref<Macro>& macro : std::vector(_macroStack))
        macro->clean();
    _macroStack.clear();
    _currentTarget.reset();
    // An empty stack and not a null one, because getDataStack dereferences it without a check.
    setDataStack(*make<Stack>());
}

Ref<ITarget> ExecutionContext::getMember(std::int32_t index) const {
    if (_macroStack.empty())
        return nullptr;
    const Macro::Members& members = _macroStack.front()->getMembers();
    // A negative or too large index gives an empty target; ssize is signed, which keeps the
    // comparison with the index correct.
    return index >= 0 && index < std::ssize(members) ? members[index] : nullptr;
}

Ref<Macro> ExecutionContext::currentMacro() const {
    return _macroStack.empty() ? nullptr : _macroStack.front();
}

// The new macro goes in front of the current one, which continues once the new one has completed.
Macro& ExecutionContext::pushMacro() {
    const Ref<Macro> macro = createMacro();
    _macroStack.insert(_macroStack.begin(), macro);
    return macro->setContext(*this);
}

Macro& ExecutionContext::queueMacro() {
    const Ref<Macro> macro = createMacro();
    _macroStack.push_back(macro);
    return macro->setContext(*this);
}

Ref<Macro> ExecutionContext::createMacro() {
    return make<Macro>();
}

bool ExecutionContext::onComplete(Macro& macro) {
    // Erased by address and not by taking the front, since the step may have pushed another macro
    // ahead of this one.
    std::erase(_macroStack, &macro);
    return false;
}

// The macro stays in front, so the loop steps it again at once and the pause has no effect.
bool ExecutionContext::onPause(Macro&) {
    return false;
}

void ExecutionContext::reset() {
    clean();
}

} // namespace zanderly::script
