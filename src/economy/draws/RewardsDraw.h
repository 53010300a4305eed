#pragma once

#include "base/Value.h"

namespace zanderly::script {
class ExecutionContext;
}

namespace zanderly::economy::RewardsDraw {

/// Draws a resource list from a list of {type, guaranteed_amount, additional_chance, additional_amount}. Each entry
/// with a chance takes one seeded number, except in a simulation, which gets only what is guaranteed.
Value draw(const script::ExecutionContext& context, const Value& entries);

} // namespace zanderly::economy::RewardsDraw
