/*
 * Ties a display component to a player's identity and redraws it when that identity changes. It
 * listens for replacement from construction on, but for updates only once bind has run. When the
 * identity is replaced, follow moves the subscriptions to the survivor, and dispose ends them. The
 * identity is held weakly, so the component does not keep it alive.
 */
#include "ui/widgets/players/IdentityComponent.h"

#include "shell/G.h"
#include "social/Identity.h"
#include "social/IdentityManager.h"

namespace zanderly::ui {

void IdentityComponent::constructed() {
    GUIContainer::constructed();
    const Ref<social::Identity> identity = G::identityMgr->obtain(_identityId);
    _identity = identity;
    identity->onReplaced.add(this, &IdentityComponent::updateIdentity);
}

// The stored id stays the one given at construction, even after a merge, so the fallback asks the
// manager for that id.
Ref<social::Identity> IdentityComponent::identity() const {
    if (Ref<social::Identity> identity = _identity.lock())
        return identity;
    // The manager holds every identity that it hands out, so this is only reached after its reload.
    return G::identityMgr->obtain(_identityId);
}

void IdentityComponent::bind() {
    _bound = true;
    if (const Ref<social::Identity> identity = _identity.lock())
        identity->onUpdated.add(this, &IdentityComponent::updateView);
}

void IdentityComponent::updateIdentity(social::Identity& survivor) {
    // The survivor's record follows at once, and its update redraws.
    follow(survivor);
}

void IdentityComponent::follow(social::Identity& identity) {
    if (const Ref<social::Identity> previous = _identity.lock()) {
        previous->onReplaced.remove(this, &IdentityComponent::updateIdentity);
        previous->onUpdated.remove(this, &IdentityComponent::updateView);
    }
    _identity = identity;
    identity.onReplaced.add(this, &IdentityComponent::updateIdentity);
    // A component whose identity is replaced before bind only remembers the survivor here; bind
    // then subscribes to it.
    if (_bound)
        identity.onUpdated.add(this, &IdentityComponent::updateView);
}

void IdentityComponent::dispose() {
    GUIContainer::dispose();
    if (const Ref<social::Identity> identity = _identity.lock()) {
        identity->onReplaced.remove(this, &IdentityComponent::updateIdentity);
        identity->onUpdated.remove(this, &IdentityComponent::updateView);
    }
    _identity.reset();
    _bound = false;
}

} // namespace zanderly::ui
