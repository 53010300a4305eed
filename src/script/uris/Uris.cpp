/*
 * Keeps a tree of addresses, each with its listeners, the targets persisting there and a count of
 * the listeners at or below it. An announcement gathers listeners from the root down its path and
 * returns those that accept it, leaving the dispatch to the caller. Persisting changes the set
 * first, then the listeners' caches, and fires `changed` last. Registering and unregistering must
 * keep the listener maps, the counts along the path and the version in step, since the walks and
 * every remembered unheard path rely on them.
 */
#include "script/uris/Uris.h"

#include "script/targets/ITarget.h"
#include "script/uris/Listener.h"

#include <algorithm>

namespace zanderly::script {

inline Uris::Address* Uris::Address::child(std::string_view segment) const {
    // Ordered by length first, so only the children of the same length are read, and most of those differ from the
    // segment in their first character, which spares comparing the rest. A few children are passed over faster than
    // they are halved.
    constexpr std::size_t kSearchedFrom = 8;
    const std::size_t size = segment.size();
    std::size_t low = 0;
    // Halves by length alone, keeping the first child of the wanted length at or after `low`: 20
    // children shrink to at most 5 in two rounds.
    for (std::size_t high = children.size(); high - low > kSearchedFrom;) {
        const std::size_t middle = (low + high) / 2;
        if (children[middle].segment.size() < size)
            low = middle + 1;
        else
            high = middle;
    }
    for (; low < children.size() && children[low].segment.size() <= size; ++low) {
        const std::string& kept = children[low].segment;
        if (kept.size() == size && (size == 0 || (kept[0] == segment[0] && std::string_view(kept) == segment)))
            return children[low].address.get();
    }
    return nullptr;
}

Uris::Uris() {
    changeVersion();
}

Notification Uris::notification(UriPath path, ITarget& dispatcher, std::int32_t amount,
                                const Ref<ExecutionContext>& context) {
    return notify(listenersAlong(path).listeners, dispatcher, amount, context);
}

Notification Uris::walk(UnheardPath& unheard, UriPath path, ITarget& dispatcher, std::int32_t amount,
                        const Ref<ExecutionContext>& context) {
    Along along = listenersAlong(path);
    // A path whose listeners all refused is not remembered: whether they accept depends on the
    // dispatcher and context, which may differ next time at the same version.
    if (along.listeners.empty())
        unheard.remember(path, along.segmentsRead, _version);
    return notify(std::move(along.listeners), dispatcher, amount, context);
}

Notification Uris::notify(std::vector<Ref<Listener>> listeners, ITarget& dispatcher, std::int32_t amount,
                          const Ref<ExecutionContext>& context) const {
    if (listeners.empty())
        return {};
    std::erase_if(listeners, [&](const Ref<Listener>& listener) { return !listener->accepts(dispatcher, context); });
    return {std::move(listeners), amount};
}

PersistentSet& Uris::persistingAt(UriPath path) {
    // Missing addresses are made even for a caller that only looks. They hold no listener, so
    // neither counts nor version change.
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
    // A refusal also uncaches, so a target that was accepted earlier and no longer fits is taken
    // out again.
    for (const Ref<Listener>& listener : listenersAlong(path).listeners) {
        for (const Ref<ITarget>& target : targets) {
            if (listener->accepts(*target, nullptr))
                listener->cache(*target);
            else
                listener->uncache(*target);
        }
    }
    // Fires once for each target given, after all caches are settled.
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
    for (const Ref<Listener>& listener : listenersAlong(path).listeners) {
        for (const Ref<ITarget>& target : targets)
            listener->uncache(*target);
    }
    for (const Ref<ITarget>& target : targets)
        set.changed.dispatch(set, false, *target);
}

void Uris::registerListener(Listener& listener) {
    Address& address = makeAddress(listener.getUri());
    // True only for a new id. A replacement leaves the counts alone, or `heard` would exceed the
    // listeners present.
    if (address.listeners.insert_or_assign(listener.getId(), listener).second)
        countListener(listener.getUri(), true);
    changeVersion();
    listener._cache.clear();

    // Gathered in full before any is tested, so the walk is over should a listener change the
    // tree.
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
    if (!address)
        return;
    const auto found = address->listeners.find(id);
    if (found == address->listeners.end())
        return;
    address->listeners.erase(found);
    countListener(path, false);
    changeVersion();
}

void Uris::destroy() {
    _root = {};
    changeVersion();
}

void Uris::changeVersion() {
    // Only ever counts up, and is no state of the game: a number that no tree has had before.
    static std::uint64_t lastVersion = 0;
    // The first version handed out is 1, which leaves 0 to an `UnheardPath` that has remembered
    // nothing.
    _version = ++lastVersion;
}

Uris::Address& Uris::makeAddress(UriPath path) {
    Address* address = &_root;
    for (std::size_t depth = 0; depth < path.size(); ++depth)
        address = &address->makeChild(path[depth]);
    return *address;
}

void Uris::countListener(UriPath path, bool added) {
    Address* address = &_root;
    for (std::size_t depth = 0;; ++depth) {
        // The root and the end of the path count too: a listener at {"a", "b"} adds one to three
        // addresses.
        address->heard = added ? address->heard + 1 : address->heard - 1;
        if (depth == path.size())
            return;
        address = address->child(path[depth]);
    }
}

Uris::Along Uris::listenersAlong(UriPath path) const {
    Along along;
    const Address* address = &_root;
    // Goes no further than where nothing lower down can hear.
    for (std::size_t depth = 0; address && address->heard > 0; ++depth) {
        for (const auto& [id, listener] : address->listeners)
            along.listeners.push_back(listener);
        // When all the listeners counted here are also registered here, none is left below.
        if (depth == path.size() || address->heard == address->listeners.size())
            return along;
        address = address->child(path[depth]);
        // Set even when the child is missing, since that segment settled the matter. If the root
        // counts no listener, it stays 0, and the remembered path then holds for every path.
        along.segmentsRead = depth + 1;
    }
    return along;
}

Uris::Address& Uris::Address::makeChild(std::string_view segment) {
    // Must order as `child` searches, by length and then by text. Inserting moves the entries but
    // not the addresses they own, so references to an `Address` stay valid.
    auto found = std::ranges::lower_bound(children, segment, ShorterFirst(), &Child::segment);
    if (found == children.end() || found->segment != segment)
        found = children.insert(found, {std::string(segment), std::make_unique<Address>()});
    return *found->address;
}

void Uris::Address::collectTargets(std::vector<Ref<ITarget>>& targets) const {
    // Lists an address before those below it. A target persisting at two addresses appears twice.
    if (persistent)
        std::ranges::copy(persistent->items(), std::back_inserter(targets));
    for (const Child& below : children)
        below.address->collectTargets(targets);
}

} // namespace zanderly::script
