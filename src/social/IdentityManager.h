#pragma once

#include "base/Signal.h"
#include "base/Text.h"

namespace zanderly::social {

class Identity;

/// Every player that the client knows of, by id and alias. Unknown ones are asked of the server, a batch to a frame.
class IdentityManager : public virtual Object {
public:
    /// The id of a placeholder that is never asked for.
    static constexpr std::string_view FAKE = "_fake_";

    /// Fires with the survivor of a merge and the identity that it replaces.
    Signal<Identity&, Identity&> onReplaced;
    /// Fires when another identity has become the player's own, after a login or the first record.
    Signal<Identity&> onUserChanged;

    /// The known identity of that id, or none.
    Ref<Identity> has(std::string_view id) const;
    /// The known identity, or an empty one that fills when the server has answered.
    Ref<Identity> obtain(std::string_view id);
    /// Asks the server to describe the identity.
    void request(std::string_view id);

    /// Applies one record, and merges the identities known under its aliases.
    void update(const Value& record);
    /// Applies the record and makes its identity the player's own: the server's "set_identity".
    void setUser(const Value& record);
    void handleUpdateRequest(const Value& records);

protected:
    void constructed() override;

private:
    void onIdentities(const Value& data);
    void sendRequests();
    void replace(Identity& replaced, Identity& survivor);

    text::Map<Ref<Identity>> _cache;
    std::vector<std::string> _requests;
};

} // namespace zanderly::social
