#pragma once

#include "base/Value.h"

namespace zanderly::behaviours {

/// One offer of the supply centre or its trader.
class SupplyCenterItem {
public:
    SupplyCenterItem(Value id, std::int32_t index, std::int32_t amount, Value cost, bool premium = false);
    /// From the form of `getRaw`.
    explicit SupplyCenterItem(const Value& record);

    /// Of the row of "supply_center_items".
    const Value& getId() const { return _id; }
    /// Its slot, or its place among the trader's offers.
    std::int32_t getIndex() const { return _index; }
    std::int32_t getAmount() const { return _amount; }
    /// A resource list; null once the offer is sold.
    const Value& getCost() const { return _cost; }
    bool isPremium() const { return _premium; }
    Value getRaw() const;

    /// Gives the player the goods. The caller has charged the price.
    void itemBought();

private:
    Value _id;
    std::int32_t _index;
    std::int32_t _amount;
    Value _cost;
    bool _premium;
};

} // namespace zanderly::behaviours
