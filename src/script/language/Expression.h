#pragma once

#include "base/Value.h"
#include "script/Result.h"

namespace zanderly::script {

class ExecutionContext;

/// One record of a script, parsed. A record is a pair [key, value] to push, or a call {type, name, target, args}.
class Expression : public virtual Object {
public:
    /// Makes the kind of expression that the record asks for.
    static Ref<Expression> parse(const Value& record);

    /// An expression that only pushes `args`, a list of [key, value].
    Expression(Value record, const Value& args);

    virtual Result execute(ExecutionContext& context) const;

    /// What it was parsed from.
    const Value& record() const { return _record; }

protected:
    void pushArgs(ExecutionContext& context) const;
    /// The pairs that `pushArgs` pushes, in order.
    std::span<const Field> args() const { return _args; }

private:
    Value _record;
    std::vector<Field> _args;
};

} // namespace zanderly::script
