/*
 * Builds an offer from its parts or from a stored record, writes it back under the same five keys,
 * and on a sale reports the gain and credits it to the player's properties.
 */
#include "behaviours/economy/supply/SupplyCenterItem.h"

#include "link/Content.h"
#include "link/analytics/AnalyticsManager.h"
#include "script/properties/PlayerProperties.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::behaviours {

SupplyCenterItem::SupplyCenterItem(Value id, std::int32_t index, std::int32_t amount, Value cost, bool premium)
    : _id(std::move(id)), _index(index), _amount(amount), _cost(std::move(cost)), _premium(premium) {}

SupplyCenterItem::SupplyCenterItem(const Value& record)
    : SupplyCenterItem(record["id"], record["index"].toInt32(), record["amount"].toInt32(),
                       record["cost"].orElse(nullptr), record["premium"].truthy()) {}

Value SupplyCenterItem::getRaw() const {
    return Value::record({{"id", _id}, {"index", _index}, {"amount", _amount}, {"cost", _cost}, {"premium", _premium}});
}

void SupplyCenterItem::itemBought() {
    // The id only names the row; what the player gains is the row's "property".
    const Value property = G::cnt->getData(T::SUPPLY_CENTER_ITEMS, _id)["property"];
    // The null cost marks the sale, and getRaw carries that mark into the stored record.
    _cost = nullptr;
    G::analyticsMgr->sendPropertyChange(property, _amount, "supply_center");
    G::property->add(property.toText(), _amount);
}

} // namespace zanderly::behaviours
