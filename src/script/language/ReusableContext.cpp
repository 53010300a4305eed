/*
 * Runs the same macros again and again by remembering the macro stack before a run and putting it
 * back afterwards. A call that arrives during a run is passed to a copy.
 */
#include "script/language/ReusableContext.h"

#include "base/ScopeGuard.h"

namespace zanderly::script {

Ref<ReusableContext> ReusableContext::of(const Value& records) {
    auto context = make<ReusableContext>();
    context->pushMacro().parseExpressions(records);
    return context;
}

Stack& ReusableContext::executeTargets(std::initializer_list<Ref<ITarget>> targets) {
    // Has to come before the members are set, or a nested call would replace those of the run
    // under way.
    if (_running)
        return copyForNestedRun()->executeTargets(targets);
    if (!_macroStack.empty()) {
        std::size_t index = 0;
        for (const Ref<ITarget>& target : targets)
            _macroStack.front()->setMember(index++, target);
    }
    return execute().getDataStack();
}

ExecutionContext& ReusableContext::execute() {
    if (_running)
        return copyForNestedRun()->execute();
    _running = true;
    if (std::exchange(_macrosAdded, false))
        _reusableMacroStack = _macroStack;
    // The guard also rewinds when the run throws. The data stack is cleared before a run and not
    // after it, so that the caller can still read the results.
    const ScopeGuard readyAgain([this] { rewind(); });
    getDataStack().clear();
    return ExecutionContext::execute();
}

void ReusableContext::clean() {
    _reusableMacroStack.clear();
    ExecutionContext::clean();
}

Ref<Macro> ReusableContext::createMacro() {
    if (!_running)
        _macrosAdded = true;
    return ExecutionContext::createMacro();
}

void ReusableContext::rewind() {
    _running = false;
    _macroStack.clear();
    for (const Ref<Macro>& macro : _reusableMacroStack) {
        _macroStack.push_back(macro);
        macro->reset();
    }
}

Ref<ReusableContext> ReusableContext::copyForNestedRun() const {
    auto copy = make<ReusableContext>(getInitializer(), getId());
    // Copies from the remembered macros, as the live stack may hold some that the run added.
    // addExpressions rewinds the copy and leaves the original's cursor alone.
    for (const Ref<Macro>& macro : _reusableMacroStack)
        copy->queueMacro().setMembers(macro->getMembers()).addExpressions(*macro);
    return copy;
}

} // namespace zanderly::script
