/*
 * Turns a weighted pick from a pool into a priced offer. The row is drawn first, then the amount,
 * then one price per resource, since the price is scaled by the amount.
 */
#include "behaviours/economy/supply/SupplyCenterUtils.h"

#include "base/Numbers.h"
#include "link/Content.h"
#include "shell/ConcurrentRandom.h"
#include "shell/G.h"
#include "shell/T.h"

#include <algorithm>
#include <cmath>

namespace zanderly::behaviours::SupplyCenterUtils {

using shell::ConcurrentRandom;

std::int32_t drawItemAmount(const Value& amounts) {
    if (amounts.size() < 2)
        return amounts[0].toInt32();
    return ConcurrentRandom::nextIntRange(amounts[0].toNumber(), amounts[1].toNumber());
}

Value drawItemCost(const Value& unitPrices, const Value& costModifier, std::int32_t amount) {
    Value cost = Value::list();
    for (const Value price : unitPrices.items()) {
        const double total = toInt32(price[1].toNumber() * amount);
        // With unit price 3, amount 5 and modifier [0.9, 1.1] the total is 15, so the price is
        // drawn between 13 and 17. The lower end is at least 1, however small the total.
        const std::int32_t low = std::max(toInt32(std::floor(total * costModifier[0].toNumber())), 1);
        const std::int32_t high = toInt32(std::ceil(total * costModifier[1].toNumber()));
        cost.push(Value::list({price[0], ConcurrentRandom::nextIntRange(low, high)}));
    }
    return cost;
}

std::optional<SupplyCenterItem> drawItem(SupplyCenterDrawData& pool, bool allowRepetition, std::int32_t index,
                                         bool premium, const Value& costModifier) {
    // The generator is asked even when the pool is exhausted; amount and price are then not drawn.
    const Value row = pool.getItemByWeight(ConcurrentRandom::nextIntRange(1, pool.getWeightsSum()), !allowRepetition);
    if (row.isNull())
        return std::nullopt;
    const std::int32_t amount = drawItemAmount(row["amount"]);
    const Value unitPrices = premium ? G::cnt->getData(T::PROPERTIES, row["property"])["cost"] : row["regular_cost"];
    return SupplyCenterItem(row["id"], index, amount, drawItemCost(unitPrices, costModifier, amount), premium);
}

} // namespace zanderly::behaviours::SupplyCenterUtils
