#pragma once

#include "base/Value.h"
#include "script/Result.h"

#include <memory>

namespace zanderly::script {

class ExecutionContext;
class Expression;

/// A parsed script with a cursor.
class Sequence : public virtual Object {
public:
    /// Shares the other's expressions, later additions included, and takes over its cursor.
    void copySequence(const Sequence& from);
    /// Appends the other's expressions, and rewinds.
    Sequence& addExpressions(const Sequence& other);
    /// Appends a list of script records.
    Sequence& parseExpressions(const Value& records);

    /// Runs the next expression. Past the last one it rewinds and answers `Completed`.
    Result step(ExecutionContext& context);

    virtual void clean();
    void reset() { _currentExpression = 0; }

    /// The position of the next expression. In a paused run, the one before it is what the run waits on.
    std::size_t position() const { return _currentExpression; }
    /// The script records from that position on.
    Value recordsFrom(std::size_t position) const;

private:
    using Expressions = std::vector<Ref<Expression>>;

    Expressions& expressions();

    std::shared_ptr<Expressions> _expressions;
    std::size_t _currentExpression = 0;
};

} // namespace zanderly::script
