#pragma once

#include "base/Value.h"

/// The arithmetic of resource lists: lists of [property id, amount], which may name a property more than once.
namespace zanderly::economy::CostUtil {

/// Whether the player has the total of every property.
bool canAffordList(const Value& cost);
/// The same for a row of the table "packets".
bool canAfford(const Value& packet);

/// Two more than the number of times that the player can pay the list.
std::uint32_t canAffordListCount(const Value& cost);
std::uint32_t canAffordCount(const Value& packet);

/// Subtracts each pair and reports it to analytics, whether the player has it or not.
void charge(const Value& cost, std::string_view source);
/// Charges the list, or else opens the missing-requirements popup and answers false.
bool checkAndCharge(const Value& cost, std::string_view source);

/// A new list with each amount multiplied and rounded down.
Value multiplyResources(const Value& resources, double multiplier);
/// Adds `added` into `total` in place, and answers `total`.
Value sumCosts(Value total, const Value& added);
/// A new list that names each property once.
Value summed(const Value& cost);

} // namespace zanderly::economy::CostUtil
