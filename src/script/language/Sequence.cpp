/*
 * Holds a list of expressions, created on first use, and a cursor that step moves through it. The
 * list can be shared between sequences, but each has its own cursor.
 */
#include "script/language/Sequence.h"

#include "script/language/Expression.h"

namespace zanderly::script {

void Sequence::copySequence(const Sequence& from) {
    _expressions = from._expressions;
    _currentExpression = from._currentExpression;
}

Sequence& Sequence::addExpressions(const Sequence& other) {
    if (other._expressions) {
        const Expressions added = *other._expressions; // The two may share one list.
        std::ranges::copy(added, std::back_inserter(expressions()));
    }
    // Rewinds even when the other sequence had nothing to add; parseExpressions leaves the cursor
    // where it is.
    reset();
    return *this;
}

Sequence& Sequence::parseExpressions(const Value& records) {
    Expressions& parsed = expressions();
    for (const Value record : records.items())
        parsed.push_back(Expression::parse(record));
    return *this;
}

Result Sequence::step(ExecutionContext& context) {
    if (!_expressions || _currentExpression >= _expressions->size()) {
        reset();
        return Result::Completed;
    }
    // The cursor moves on before the expression runs, so after a pause the next step continues
    // behind it.
    return (*_expressions)[_currentExpression++]->execute(context);
}

void Sequence::clean() {
    reset();
    // Lets go of this sequence's hold only; another one that shares the list keeps it.
    _expressions.reset();
}

Value Sequence::recordsFrom(std::size_t position) const {
    Value records = Value::list();
    for (; _expressions && position < _expressions->size(); ++position)
        records.push((*_expressions)[position]->record());
    return records;
}

Sequence::Expressions& Sequence::expressions() {
    if (!_expressions)
        _expressions = std::make_shared<Expressions>();
    return *_expressions;
}

} // namespace zanderly::script
