#pragma once

#include "base/Value.h"

#include <span>

/// The comparisons, logic, arithmetic and list operators of scripts and content filters.
namespace zanderly::script::Operators {

/// A comparison holds when it does for every adjacent pair; any other operator folds from the left. An unknown name is
/// a content error and gives undefined. Throws `std::invalid_argument` for fewer than two operands.
Value evaluate(std::string_view name, std::span<const Value> operands);
Value evaluate(std::string_view name, const Value& left, const Value& right);

} // namespace zanderly::script::Operators
