#pragma once

#include "script/uris/Notification.h"
#include "script/uris/PersistentSet.h"
#include "script/uris/UnheardPath.h"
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
    Uris();

    /// Chooses the listeners that accept the dispatcher now; the caller dispatches.
    [[nodiscard]] Notification notification(UriPath path, ITarget& dispatcher, std::int32_t amount = 1,
                                            const Ref<ExecutionContext>& context = nullptr);
    /// The same, for a place that announces often: it skips the tree while the path stays unheard.
    [[nodiscard]] Notification notification(UnheardPath& unheard, UriPath path, ITarget& dispatcher,
                                            std::int32_t amount = 1, const Ref<ExecutionContext>& context = nullptr) {
        return unheard.holds(path, _version) ? Notification() : walk(unheard, path, dispatcher, amount, context);
    }

    /// Whether every path that begins with these segments goes unheard, as the place that announces them last found.
    bool unheard(const UnheardPath& unheard, UriPath beginning) const { return unheard.holds(beginning, _version); }
    /// Changes whenever a listener comes or goes, and differs between trees: whatever went unheard at one version
    /// goes unheard for as long as it stays.
    std::uint64_t version() const { return _version; }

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
        /// The listeners here and below: an announcement goes no further down than where this is 0.
        std::size_t heard = 0;
        Ref<PersistentSet> persistent;

        Address* child(std::string_view segment) const;
        Address& makeChild(std::string_view segment);
        void collectTargets(std::vector<Ref<ITarget>>& targets) const;
    };

    /// The listeners along a path, and how many of its segments were read to find them.
    struct Along {
        std::vector<Ref<Listener>> listeners;
        std::size_t segmentsRead = 0;
    };

    Address& makeAddress(UriPath path);
    /// Counts a listener added or removed at the end of a path that exists.
    void countListener(UriPath path, bool added);
    /// A copy, since testing and advancing listeners may change the tree.
    Along listenersAlong(UriPath path) const;
    Notification walk(UnheardPath& unheard, UriPath path, ITarget& dispatcher, std::int32_t amount,
                      const Ref<ExecutionContext>& context);
    /// Chooses among the listeners found.
    Notification notify(std::vector<Ref<Listener>> listeners, ITarget& dispatcher, std::int32_t amount,
                        const Ref<ExecutionContext>& context) const;
    /// A new one whenever a listener comes or goes, unique across trees, so that no unheard path outlives its truth.
    void changeVersion();

    Address _root;
    std::uint64_t _version = 0;
};

} // namespace zanderly::script
