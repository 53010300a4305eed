#pragma once

#include "script/language/ExecutionContext.h"

namespace zanderly::script {

/// A script that is parsed once and run many times, each time from its start and with an empty data stack.
///
///     _test = ReusableContext::of(row["satisfies"]);
///     const bool holds = _test->executeTargets({target}).pop("satisfies").truthy();
class ReusableContext final : public ExecutionContext {
public:
    using ExecutionContext::ExecutionContext;

    /// A context whose one macro is that list of script records.
    static Ref<ReusableContext> of(const Value& records);

    /// Runs with the targets as the front macro's members. The stack it answers holds until the next run.
    Stack& executeTargets(std::initializer_list<Ref<ITarget>> targets = {});

    ExecutionContext& execute() override;
    void clean() override;

private:
    Ref<Macro> createMacro() override;
    void reset() override {}
    /// Makes ready for the next run, however this one ended.
    void rewind();
    /// A script may set off its own test, which must not disturb the run under way.
    Ref<ReusableContext> copyForNestedRun() const;

    /// The macros that every run begins with; those a run starts itself are dropped at its end. Taken from the macro
    /// stack at the first run after a macro was added outside a run.
    std::vector<Ref<Macro>> _reusableMacroStack;
    bool _macrosAdded = true;
    bool _running = false;
};

} // namespace zanderly::script
