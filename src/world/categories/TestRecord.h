#pragma once

#include "base/Value.h"

#include <optional>

namespace zanderly::world {

/// A category's test that is one "satisfies" record asked of the object itself: no target, nothing but its type, name
/// and arguments, each argument a pair of a text and a value.
struct TestRecord {
    std::string name;
    /// The record's own list of pairs.
    Value args;
};

std::optional<TestRecord> testRecordOf(const Value& script);

/// A value that the interpreter pushes as it stands: a text, number, truth value or null.
bool isConstant(const Value& value);

} // namespace zanderly::world
