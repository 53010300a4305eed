#pragma once

#include "script/uris/Notification.h"
#include "script/uris/PersistentSet.h"
#include "script/uris/UriPath.h"

#include <map>
#include <memory>
#include <span>

namespace zanderly::script {

class ExecutionContext;

/// The tree on which whatever happens is announced, `G::uris`. A listener hears what happens at its own path and below
/// it, and counts once each the targets that persist there.
class Uris final : public virtual Object {
public:
    /// Chooses the listeners that accept the dispatcher now; the caller dispatches.
    [[nodiscard]] Notification notification(UriPath path, ITarget& dispatcher, std::int32_t amount = 1,
                                            const Ref<ExecutionContext>& context = nullptr);

    PersistentSet& persistingAt(UriPath path);
    /// Persisting a target again has the listeners test it anew.
    void persist(UriPath path, ITarget& target);
    void persist(UriPath path, std::span<const Ref<ITarget>> targets);
    void unpersist(UriPath path, ITarget& target);
    void unpersist(UriPath path, std::span<const Ref<ITarget>> targets);

    /// Replaces a listener of the same id at the same path.
    void registerListener(Listener& listener);
    void unregisterListener(const Listener& listener);
    void unregisterListener(std::string_view id, UriPath path);

    /// Empties the tree. The listeners are not told.
    void destroy();

private:
    /// Tells most segments apart without reading them.
    struct ShorterFirst {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        }
    };

    struct Address {
        struct Child {
            std::string segment;
            std::unique_ptr<Address> address;
        };

        /// Sorted by `ShorterFirst`: most nodes have a few children, and every announcement looks through them.
        std::vector<Child> children;
        std::map<std::string, Ref<Listener>, std::less<>> listeners;
        Ref<PersistentSet> persistent;

        Address* child(std::string_view segment) const;
        Address& makeChild(std::string_view segment);
        void collectTargets(std::vector<Ref<ITarget>>& targets) const;
    };

    Address& makeAddress(UriPath path);
    /// A copy, since testing and advancing listeners may change the tree.
    std::vector<Ref<Listener>> listenersAlong(UriPath path) const;

    Address _root;
};

} // namespace zanderly::script
