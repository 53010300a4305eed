#pragma once

#include "behaviours/economy/supply/SupplyCenterDrawData.h"
#include "behaviours/economy/supply/SupplyCenterItem.h"

#include <optional>

// The draws of offers. The server repeats them on the seeded generator, so their order and rounding are fixed. A cost
// modifier is a pair [low factor, high factor].

namespace zanderly::behaviours::SupplyCenterUtils {

/// From [n] or [min, max].
std::int32_t drawItemAmount(const Value& amounts);

/// `unitPrices` is a resource list, and so is the answer.
Value drawItemCost(const Value& unitPrices, const Value& costModifier, std::int32_t amount);

/// Nothing if the pool is exhausted. Without repetition the item leaves the pool.
std::optional<SupplyCenterItem> drawItem(SupplyCenterDrawData& pool, bool allowRepetition, std::int32_t index,
                                         bool premium, const Value& costModifier);

} // namespace zanderly::behaviours::SupplyCenterUtils
