/*
 * Holds what is known of one account and tells listeners when it changes. An arriving record is
 * split: properties and relations get holders of their own, and the getters read the rest from the
 * record. Questions that involve other accounts go to the managers in G.
 */
#include "social/Identity.h"

#include "shell/Enums.h"
#include "shell/G.h"
#include "social/IdentityManager.h"
#include "social/friends/InvitationsManager.h"

#include <algorithm>

namespace zanderly::social {

namespace {

constexpr std::string_view kDefaultAvatar = "popups/portrait_sqr_jeff";

} // namespace

Value Identity::Properties::obtain(std::string_view key) const {
    if (Value value = _values[key]; value.truthy())
        return value;
    return key == shell::IdentityProperty::AVATAR ? Value(kDefaultAvatar) : Value();
}

void Identity::Properties::change(std::string_view key, const Value& value) {
    _values.set(key, value);
    _onUpdated.dispatch();
}

void Identity::update(const Value& record) {
    // The default friends are content rows, which are applied again at every start of the game.
    _record = record.clone();
    // Read before the key is erased. From then on the properties live only in their own holder, so
    // a later change leaves no outdated copy in the record.
    const Value properties = _record["properties"];
    _record.erase("properties");
    _record.erase("interactions");

    _relations.rebuild(_record["relations"]);
    // Anything but a record is replaced by an empty one, so that change has something to write
    // into.
    _properties._values = properties.isRecord() ? properties : Value::record();
    onUpdated.dispatch();
}

void Identity::dispose() {
    onUpdated.removeAll();
    onReplaced.removeAll();
    _properties._values = Value::record();
    // With an empty record, isValid and isRegistered answer false, though the id stays.
    _record = Value::record();
}

bool Identity::isInvitable() const {
    return G::invitationsMgr->isInvitable(*this);
}

bool Identity::isAliasOf(std::string_view id) const {
    // Comparing objects is enough, because the manager files one shared identity under its id and
    // its aliases.
    return G::identityMgr->obtain(id) == this;
}

void Identity::setLogin(std::string_view login) {
    _record.set("login", login);
    onUpdated.dispatch();
}

std::vector<IdentityStateData> Identity::getStates(const std::vector<std::string>& exceptIds) const {
    std::vector<IdentityStateData> states;
    for (const Value record : _record["states"].items()) {
        IdentityStateData state(record);
        if (std::ranges::count(exceptIds, state.id()) == 0)
            states.push_back(std::move(state));
    }
    return states;
}

Value Identity::copyOfList(std::string_view field) const {
    return Value::listOf(_record[field].items().toVector());
}

} // namespace zanderly::social
