#include "script/uris/Uris.h"

#include "script/targets/ITarget.h"
#include "script/uris/Listener.h"

namespace zanderly::script {

Notification Uris::notification(UriPath path, ITarget& dispatcher, std::int32_t amount,
                                const Ref<ExecutionContext>& context) {
    std::vector<Ref<Listener>> listeners = listenersAlong(path);
    if (listeners.empty())
        return {};
    std::erase_if(listeners, [&](const Ref<Listener>& listener) { return !listener->accepts(dispatcher, context); });
    return {std::move(listeners), amount};
}

PersistentSet& Uris::persistingAt(UriPath path) {
    Address& address = makeAddress(path);
    if (!address.persistent)
        address.persistent = make<PersistentSet>();
    return *address.persistent;
}

void Uris::persist(UriPath path, ITarget& target) {
    persist(path, std::array{Ref<ITarget>(target)});
}

void Uris::persist(UriPath path, std::span<const Ref<ITarget>> targets) {
    // The set comes first, so that a listener registered by the advance of another finds the targets there.
    PersistentSet& set = persistingAt(path);
    for (const Ref<ITarget>& target : targets)
        set.add(*target);
    for (const Ref<Listener>& listener : listenersAlong(path)) {
        for (const Ref<ITarget>& target : targets) {
            if (listener->accepts(*target, nullptr))
                listener->cache(*target);
            else
                listener->uncache(*target);
        }
    }
    for (const Ref<ITarget>& target : targets)
        set.changed.dispatch(set, true, *target);
}

void Uris::unpersist(UriPath path, ITarget& target) {
    unpersist(path, std::array{Ref<ITarget>(target)});
}

void Uris::unpersist(UriPath path, std::span<const Ref<ITarget>> targets) {
    PersistentSet& set = persistingAt(path);
    for (const Ref<ITarget>& target : targets)
        set.remove(*target);
    for (const Ref<Listener>& listener : listenersAlong(path)) {
        for (const Ref<ITarget>& target : targets)
            listener->uncache(*target);
    }
    for (const Ref<ITarget>& target : targets)
        set.changed.dispatch(set, false, *target);
}

void Uris::registerListener(Listener& listener) {
    Address& address = makeAddress(listener.getUri());
    address.listeners[listener.getId()] = listener;
    listener._cache.clear();

    std::vector<Ref<ITarget>> targets;
    address.collectTargets(targets);
    for (const Ref<ITarget>& target : targets) {
        if (listener.accepts(*target, nullptr))
            listener.cache(*target);
    }
}

void Uris::unregisterListener(const Listener& listener) {
    unregisterListener(listener.getId(), listener.getUri());
}

void Uris::unregisterListener(std::string_view id, UriPath path) {
    Address* address = &_root;
    for (std::size_t depth = 0; address && depth < path.size(); ++depth)
        address = address->child(path[depth]);
    if (address)
        address->listeners.erase(std::string(id));
}

void Uris::destroy() {
    _root = {};
}

Uris::Address& Uris::makeAddress(UriPath path) {
    Address* address = &_root;
    for (std::size_t depth = 0; depth < path.size(); ++depth) {
        std::unique_ptr<Address>& child = address->children[std::string(path[depth])];
        if (!child)
            child = std::make_unique<Address>();
        address = child.get();
    }
    return *address;
}

std::vector<Ref<Listener>> Uris::listenersAlong(UriPath path) const {
    std::vector<Ref<Listener>> found;
    const Address* address = &_root;
    for (std::size_t depth = 0; address; ++depth) {
        for (const auto& [id, listener] : address->listeners)
            found.push_back(listener);
        address = depth < path.size() ? address->child(path[depth]) : nullptr;
    }
    return found;
}

Uris::Address* Uris::Address::child(std::string_view segment) const {
    const auto found = children.find(segment);
    return found == children.end() ? nullptr : found->second.get();
}

void Uris::Address::collectTargets(std::vector<Ref<ITarget>>& targets) const {
    if (persistent)
        std::ranges::copy(persistent->items(), std::back_inserter(targets));
    for (const auto& [segment, below] : children)
        below->collectTargets(targets);
}

} // namespace zanderly::script
