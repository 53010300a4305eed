#include "social/friends/FriendsManager.h"

#include "link/Content.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "social/Identity.h"
#include "social/IdentityManager.h"

#include <algorithm>
#include <unordered_set>

namespace zanderly::social {
namespace {

constexpr std::string_view kDefaultFriends = "default_friends";
constexpr std::string_view kFriendType = shell::RelationType::IDENTITY;
constexpr std::string_view kFriendState = "friend";

bool contains(const std::vector<Ref<Identity>>& list, const Identity& identity) {
    return std::find(list.begin(), list.end(), &identity) != list.end();
}

} // namespace

void FriendsManager::init() {
    buildDefaults();
    G::identityMgr->onReplaced.add(this, &FriendsManager::onReplaced);
    G::identityMgr->onUserChanged.add(this, &FriendsManager::onUserChanged);
    follow(*G::identity);
    recompute();
}

void FriendsManager::buildDefaults() {
    _defaults.clear();
    for (const Value row : G::cnt->getParameter(kDefaultFriends).items()) {
        const Value record = row.clone();
        if (!record["properties"].isRecord()) {
            G::handleContentError("default friend without properties", row);
            continue;
        }
        record["properties"].set("name", G::cnt->getLockit(record["properties"]["name"]));
        G::identityMgr->update(record);
        const Ref<Identity> identity = G::identityMgr->obtain(record["id"].toText());
        if (!contains(_defaults, *identity))
            _defaults.push_back(identity);
    }
}

void FriendsManager::follow(Identity& player) {
    unfollow();
    _player = player;
    player.onUpdated.add(this, &FriendsManager::recompute);
}

void FriendsManager::unfollow() {
    if (const Ref<Identity> player = _player.lock())
        player->onUpdated.remove(this, &FriendsManager::recompute);
    _player.reset();
}

void FriendsManager::onUserChanged(Identity& player) {
    follow(player);
    recompute();
}

void FriendsManager::clean() {
    unfollow();
    if (G::identityMgr) {
        G::identityMgr->onReplaced.remove(this, &FriendsManager::onReplaced);
        G::identityMgr->onUserChanged.remove(this, &FriendsManager::onUserChanged);
    }
    _defaults.clear();
    _friends.clear();
    onAdded.removeAll();
    onRemoved.removeAll();
    onUpdated.removeAll();
}

void FriendsManager::recompute() {
    const Ref<Identity> player = _player.lock();
    if (!player)
        return;
    std::vector<Ref<Identity>> stale = _friends;
    std::vector<Ref<Identity>> added;
    // Two relations may name aliases of one account, which count once.
    std::unordered_set<const Identity*> seen;
    for (const Relation& relation : player->getRelations().group(kFriendType, {kFriendState})) {
        const Ref<Identity> identity = G::identityMgr->obtain(relation.id());
        if (!seen.insert(identity.get()).second)
            continue;
        if (const auto kept = std::find(stale.begin(), stale.end(), identity); kept != stale.end())
            stale.erase(kept);
        else
            added.push_back(identity);
    }
    for (const Ref<Identity>& gone : stale) {
        std::erase(_friends, gone);
        onRemoved.dispatch(*gone);
    }
    for (const Ref<Identity>& identity : added) {
        _friends.push_back(identity);
        onAdded.dispatch(*identity);
    }
    if (!stale.empty() || !added.empty())
        onUpdated.dispatch();
}

void FriendsManager::onReplaced(Identity& survivor, Identity& replaced) {
    if (&replaced == _player.get())
        follow(survivor);
    const auto listed = std::find(_friends.begin(), _friends.end(), &replaced);
    if (listed == _friends.end())
        return;
    if (!contains(_friends, survivor)) {
        *listed = survivor;
        return;
    }
    // Merged into a friend already listed: the account stays once.
    _friends.erase(listed);
    onUpdated.dispatch();
}

bool FriendsManager::has(std::string_view id) const {
    const Ref<Identity> identity = G::identityMgr->obtain(id);
    return contains(_friends, *identity) || contains(_defaults, *identity);
}

Ref<Identity> FriendsManager::obtain(std::string_view id) const {
    return has(id) ? G::identityMgr->obtain(id) : nullptr;
}

void FriendsManager::remove(std::string_view id) {
    const Ref<Identity> identity = G::identityMgr->obtain(id);
    if (std::erase(_friends, identity) > 0)
        onRemoved.dispatch(*identity);
}

int FriendsManager::getCount(bool withDefault) const {
    return static_cast<int>(_friends.size() + (withDefault ? _defaults.size() : 0));
}

std::vector<Ref<Identity>> FriendsManager::getAll(bool withDefault) const {
    std::vector<Ref<Identity>> all = withDefault ? _defaults : std::vector<Ref<Identity>>();
    all.insert(all.end(), _friends.begin(), _friends.end());
    return all;
}

} // namespace zanderly::social
