/*
 * Compares, sums, scales and charges lists of resource pairs. Because a list may repeat a
 * property, the checks merge it with summed first and then compare each total with what the player
 * owns. Actual charging is left to the player's properties.
 */
#include "economy/costs/CostUtil.h"

#include "base/Numbers.h"
#include "script/properties/PlayerProperties.h"
#include "shell/G.h"
#include "shell/Screens.h"

namespace zanderly::economy::CostUtil {

namespace {

/// The answer for a list that costs nothing: more pieces than the map has tiles.
constexpr double kEndlessPayments = 1'000'000;

double owned(const Value& property) {
    return G::property->getValue(property.toText()).toNumber();
}

// Answers the pair itself, so that sumCosts can change the amount inside the list. Empty if the
// property is not there.
Value findPair(const Value& resources, const Value& property) {
    for (Value pair : resources.items()) {
        if (looseEquals(pair[0], property))
            return pair;
    }
    return {};
}

} // namespace

bool canAffordList(const Value& cost) {
    // Two pairs of 3 for the same property would each pass with 5 owned; their sum of 6 does not.
    for (const Value pair : summed(cost).items()) {
        if (owned(pair[0]) < pair[1].toNumber())
            return false;
    }
    return true;
}

bool canAfford(const Value& packet) {
    return canAffordList(packet["cost"]);
}

std::uint32_t canAffordListCount(const Value& cost) {
    double payments = canAffordList(cost) ? kEndlessPayments : 0;
    for (const Value pair : summed(cost).items()) {
        // Amounts of zero or less set no limit, which also keeps the division from a zero.
        if (const double amount = pair[1].toNumber(); amount > 0)
            payments = std::min(payments, std::floor(owned(pair[0]) / amount));
    }
    // Owning 10 at a price of 3 gives 3 payments and the answer 5; a player who cannot pay once
    // gets 2.
    return toUint32(std::max(payments, 0.0) + 2);
}

std::uint32_t canAffordCount(const Value& packet) {
    return canAffordListCount(packet["cost"]);
}

void charge(const Value& cost, std::string_view source) {
    G::property->charge(cost, source);
}

bool checkAndCharge(const Value& cost, std::string_view source) {
    if (!canAffordList(cost)) {
        G::screens->showMissingCost(cost);
        return false;
    }
    charge(cost, source);
    return true;
}

Value multiplyResources(const Value& resources, double multiplier) {
    // Each pair is rounded by itself: 5 times 0.5 becomes 2, and two such pairs give 4, not 5.
    Value multiplied = Value::list();
    for (const Value pair : resources.items())
        multiplied.push(Value::list({pair[0], std::floor(pair[1].toNumber() * multiplier)}));
    return multiplied;
}

Value sumCosts(Value total, const Value& added) {
    for (const Value pair : added.items()) {
        if (const Value present = findPair(total, pair[0]); present.isList())
            present.set(1, present[1].toNumber() + pair[1].toNumber());
        else
            total.push(Value::list({pair[0], pair[1]}));
    }
    return total;
}

Value summed(const Value& cost) {
    return sumCosts(Value::list(), cost);
}

} // namespace zanderly::economy::CostUtil
