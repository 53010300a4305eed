#pragma once

#include "base/Signal.h"

namespace zanderly::social {

class Identity;

/// The player's friends: the characters that every player has, then the identities that the player's relations name
/// friends. It follows the player's identity through logins and merges, and lists each account once.
class FriendsManager : public virtual Object {
public:
    Signal<Identity&> onAdded;
    Signal<Identity&> onRemoved;
    /// Fires once after a recomputation that added or removed any friend.
    Signal<> onUpdated;

    void init();
    void clean();

    /// Whether the identity of that id, or of any of its aliases, is a friend.
    bool has(std::string_view id) const;
    Ref<Identity> obtain(std::string_view id) const;
    /// Only here: the server is not told.
    void remove(std::string_view id);

    bool hasAny(bool withDefault = true) const { return getCount(withDefault) > 0; }
    int getCount(bool withDefault = true) const;
    const std::vector<Ref<Identity>>& getDefault() const { return _defaults; }
    std::vector<Ref<Identity>> getAll(bool withDefault = true) const;

private:
    void buildDefaults();
    void follow(Identity& player);
    void unfollow();
    void recompute();
    void onReplaced(Identity& survivor, Identity& replaced);
    void onUserChanged(Identity& player);

    std::vector<Ref<Identity>> _defaults;
    std::vector<Ref<Identity>> _friends;
    Weak<Identity> _player;
};

} // namespace zanderly::social
