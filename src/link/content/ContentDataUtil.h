#pragma once

#include "base/Value.h"

#include <functional>

/// Searches the argument lists of content rows. An entry is a pair of name and value, or a record with `args` of its
/// own; the walk is depth first.
namespace zanderly::link::ContentDataUtil {

/// The value of the first pair of that name that has one, or null.
Value getFromArgs(const Value& args, std::string_view name);

/// The first answer of the test that is neither null nor undefined, or null.
Value getFromArgsWithCheck(const Value& args, const std::function<Value(const Value& entry)>& test);

} // namespace zanderly::link::ContentDataUtil
