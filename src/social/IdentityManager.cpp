/*
 * Keeps one shared identity for each known account and fills it as records arrive. obtain hands
 * out an empty identity at once and queues its id. The queue goes out as one call, and the answer
 * comes back through onIdentities to update. When a record's aliases show that several cached
 * identities are one account, update merges them into the one filed under the record's id.
 */
#include "social/IdentityManager.h"

#include "link/session/ClientToServer.h"
#include "link/session/Dispatcher.h"
#include "link/session/Reply.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "social/Identity.h"

#include <algorithm>

namespace zanderly::social {

namespace {

const link::Reply kSetIdentity{"set_identity"};
const link::Reply kIdentities{"identities"};

} // namespace

void IdentityManager::constructed() {
    Object::constructed();
    // From the start: the player's own identity comes before the game.
    G::dispatcher->responseMgr.registerListener(this, kSetIdentity, &IdentityManager::setUser);
    G::dispatcher->responseMgr.registerListener(this, kIdentities, &IdentityManager::onIdentities);
}

Ref<Identity> IdentityManager::has(std::string_view id) const {
    const auto found = _cache.find(id);
    return found == _cache.end() ? nullptr : found->second;
}

Ref<Identity> IdentityManager::obtain(std::string_view id) {
    if (Ref<Identity> known = has(id))
        return known;
    if (id != FAKE)
        request(id);
    // Filed before the answer is there, so that later calls get the same object and do not ask
    // again.
    return _cache[std::string(id)] = make<Identity>(id);
}

void IdentityManager::request(std::string_view id) {
    if (std::ranges::count(_requests, id) > 0)
        return;
    _requests.emplace_back(id);
    G::enterFrame.addOnce(this, &IdentityManager::sendRequests);
}

void IdentityManager::sendRequests() {
    using namespace shell::IdentityProperty;
    // The exchange empties the queue, so ids asked for later form a new batch.
    G::c2s->identities(Value::listOf(std::exchange(_requests, {})), Value::list({AVATAR, BADGE, NAME}));
}

void IdentityManager::update(const Value& record) {
    const std::string id = record["id"].toText();
    Ref<Identity> identity = has(id);
    if (!identity)
        identity = _cache[id] = make<Identity>(id);

    std::vector<Ref<Identity>> replaced;
    for (const Value alias : record["aliases"].items()) {
        // With a filed as A and b as B, a record of id a and aliases a and b files b as A and
        // marks B as replaced. An alias not seen before had no identity and is simply added.
        const Ref<Identity> previous = std::exchange(_cache[alias.toText()], identity);
        if (previous && previous != identity && std::ranges::count(replaced, previous) == 0)
            replaced.push_back(previous);
    }
    // Merging waits until all aliases are moved, so a listener that looks one up already gets the
    // survivor.
    for (const Ref<Identity>& previous : replaced)
        replace(*previous, *identity);
    identity->update(record);
}

void IdentityManager::replace(Identity& replaced, Identity& survivor) {
    // Finds the ids that the record did not list as well, so that none still leads to the replaced
    // identity.
    for (auto& [id, cached] : _cache) {
        if (cached == &replaced)
            cached = survivor;
    }
    if (G::identity == &replaced)
        G::identity = survivor;

    // Both signals must fire before dispose, which removes the listeners of the replaced identity
    // and empties its record.
    replaced.onReplaced.dispatch(survivor);
    onReplaced.dispatch(survivor, replaced);
    replaced.dispose();
}

void IdentityManager::setUser(const Value& record) {
    update(record);
    const Ref<Identity> user = obtain(record["id"].toText());
    // If update has just merged the player's old identity into this one, G::identity already
    // points here and no change of user is announced.
    if (std::exchange(G::identity, user) != user)
        onUserChanged.dispatch(*user);
}

void IdentityManager::onIdentities(const Value& data) {
    handleUpdateRequest(data["data"]);
}

void IdentityManager::handleUpdateRequest(const Value& records) {
    for (const Value record : records.items()) {
        if (!record.isNullish())
            update(record);
    }
}

} // namespace zanderly::social
