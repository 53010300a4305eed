/*
 * Keeps the player's property bag in step with the storages it fills or enlarges. setup adopts the
 * values and rebuilds the storage links from the content tables; from then on updateStorages
 * passes each change to the linked storages before it is announced. The charge and store tests
 * only read the bag, while charge writes to it.
 */
#include "script/properties/PlayerProperties.h"

#include "base/Numbers.h"
#include "link/Content.h"
#include "link/analytics/AnalyticsManager.h"
#include "link/session/ClientToServer.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::script {

void PlayerProperties::constructed() {
    Properties::constructed();
    // removeAll also silences the bag's own announcements, so writes made after this signal reach
    // no listener.
    G::c2s->gameWillReload.addOnce(this, [this] { changed.removeAll(); });
}

void PlayerProperties::init() {
    setup(G::playerState["properties"]);
}

void PlayerProperties::destroy() {
    setDescriptor(nullptr);
    // Named with its class to bypass the override below, which would build the storages again from
    // the content.
    Properties::setup(Value::record());
}

void PlayerProperties::setup(Value properties) {
    Properties::setup(std::move(properties));
    // Cleared before the loop because initRelations adds the current values to the storages: 30
    // wood counted into a storage kept from an earlier setup would make 60. It finds the storages
    // through `G::property`, which must be set by now.
    _storages.clear();
    _propertyStorages.clear();
    for (const Value row : G::cnt->getTable(T::PROPERTIES).items()) {
        const std::string id = row["id"].toText();
        ObjectStorage::initRelations(id, row["category"], _propertyStorages, getValue(id).wholeOrZero());
    }
    // Where no property fills a storage, a change spares the listener's step.
    if (_propertyStorages.empty())
        changed.remove(this, &PlayerProperties::updateStorages);
    else
        changed.add(this, &PlayerProperties::updateStorages, kBeforeNotifications);
}

Storage& PlayerProperties::getStorage(std::string_view name) {
    auto found = _storages.find(name);
    if (found == _storages.end())
        found = _storages.emplace(name, make<Storage>(name)).first;
    return *found->second;
}

std::vector<std::string> PlayerProperties::stored(std::string_view storage) const {
    std::vector<std::string> ids;
    for (const auto [id, value] : getRaw().fields()) {
        const auto relations = _propertyStorages.find(id.text());
        const bool fillsIt = relations != _propertyStorages.end() && relations->second->takesStorage(storage);
        // A property at 0 or below is left out, whichever storage is asked for.
        if (value.wholeOrZero() > 0 && (storage.empty() || fillsIt))
            ids.emplace_back(id.text());
    }
    return ids;
}

bool PlayerProperties::canCharge(const Value& cost) const {
    text::Map<double> remainders;
    for (const Value pair : cost.items()) {
        const std::string id = pair[0].toText();
        // The remainder runs on through pairs with the same id. With 10 held and a minimum of 0,
        // two pairs of 6 leave 4 and then -2, so the cost is refused though each pair alone would
        // pass. A property without a minimum never refuses.
        double& remainder = remainders.try_emplace(id, getValue(id).wholeOrZero()).first->second;
        remainder -= pair[1].toInt32();
        const Value minimum = G::cnt->getData(T::PROPERTIES, id)["minimum"];
        if (!minimum.isNullish() && remainder < minimum.toNumber())
            return false;
    }
    return true;
}

bool PlayerProperties::canStore(std::string_view id, std::int32_t amount, RunningLimits& limits) const {
    const auto relations = _propertyStorages.find(id);
    // A property without storage links fits in any amount and leaves the limits alone.
    return relations == _propertyStorages.end() || relations->second->canStore(amount, limits);
}

void PlayerProperties::updateStorages(std::string_view key, const Value& oldValue, const Value& newValue) {
    if (const auto relations = _propertyStorages.find(key); relations != _propertyStorages.end())
        relations->second->changeFrom(oldValue.toInt32(), newValue.toInt32());
}

// Pairs are paid one by one, each with its own change and report; analytics gets the amount
// negated, so paying 5 is sent as -5.
void PlayerProperties::charge(const Value& cost, std::string_view source) {
    for (const Value pair : cost.items()) {
        const double amount = pair[1].toNumber();
        subtract(pair[0].toText(), amount);
        G::analyticsMgr->sendPropertyChange(pair[0], toInt32(-amount), source);
    }
}

} // namespace zanderly::script
