/*
 * Ties progress to the URI registry and keeps it in step with the set of persistent targets, one
 * step for each.
 */
#include "script/uris/Listener.h"

#include "script/targets/ITarget.h"
#include "script/uris/Uris.h"
#include "shell/G.h"

namespace zanderly::script {

Listener::Listener(std::string id, Uri uri, std::int32_t progress, std::int32_t required, bool skippable)
    : ProgressDescriptor(progress, required, skippable), _id(std::move(id)), _uri(std::move(uri)) {}

Listener& Listener::setUri(Uri uri) {
    _uri = std::move(uri);
    return *this;
}

bool Listener::accepts(ITarget&, const Ref<ExecutionContext>&) {
    return true;
}

void Listener::registerProgress() {
    G::uris->registerListener(*this);
}

void Listener::unregisterProgress() {
    G::uris->unregisterListener(*this);
}

void Listener::cache(ITarget& target) {
    // Only a target that was not yet in the set advances the progress, so a repeated call changes
    // nothing, and `uncache` takes back just what was counted.
    if (_cache.insert(target).second)
        advance(1);
}

void Listener::uncache(ITarget& target) {
    if (_cache.erase(target) > 0)
        advance(-1);
}

} // namespace zanderly::script
