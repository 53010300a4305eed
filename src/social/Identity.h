#pragma once

#include "base/Signal.h"
#include "social/IdentityData.h"
#include "social/Relation.h"

namespace zanderly::social {

/// One player account as the server describes it. Until its record has arrived it answers with defaults.
class Identity : public virtual Object {
public:
    /// The named values of an identity: name, avatar, badge and the other keys of `IdentityProperty`.
    class Properties {
    public:
        /// A missing value, or one that counts as false, gives the key's default, or undefined if it has none.
        Value obtain(std::string_view key) const;
        /// Changes the value here only; telling the server is up to the caller.
        void change(std::string_view key, const Value& value);

    private:
        friend class Identity;
        explicit Properties(const Signal<>& onUpdated) : _onUpdated(onUpdated) {}

        const Signal<>& _onUpdated;
        Value _values = Value::record();
    };

    /// Fires after a record has arrived, a property has changed or the login was set.
    Signal<> onUpdated;
    /// Fires with the identity that this one is merged into.
    Signal<Identity&> onReplaced;

    explicit Identity(std::string_view id) : _id(id) {}

    void update(const Value& record);
    void dispose();

    const std::string& getId() const { return _id; }
    /// Whether the server has described this identity.
    bool isValid() const { return !_record["id"].isNullish(); }
    bool isRegistered() const { return !_record["login"].isNullish(); }
    /// Neither the player nor one of the player's friends.
    bool isInvitable() const;
    /// An id that is not known yet is asked of the server, and is no alias so far.
    bool isAliasOf(std::string_view id) const;

    std::string getLogin() const { return _record["login"].textOr(); }
    void setLogin(std::string_view login);
    Value getAliases() const { return copyOfList("aliases"); }
    Value getDevices() const { return copyOfList("devices"); }
    Value getSns() const { return copyOfList("sns"); }
    /// The token that invitations carry.
    std::string getToken() const { return _record["tokens"][0].textOr(); }

    /// The current village.
    IdentityStateData getState() const { return IdentityStateData(_record["states"][0]); }
    std::vector<IdentityStateData> getStates(const std::vector<std::string>& exceptIds = {}) const;

    const Relations& getRelations() const { return _relations; }
    Properties& getProperties() { return _properties; }
    const Properties& getProperties() const { return _properties; }

private:
    Value copyOfList(std::string_view field) const;

    std::string _id;
    Value _record = Value::record();
    Relations _relations;
    Properties _properties{onUpdated};
};

} // namespace zanderly::social
