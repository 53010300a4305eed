#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"
#include "economy/alerts/AlertNode.h"

#include <optional>

namespace zanderly::link {
class ClientToServer;
}

namespace zanderly::economy {

class UnlockAlerts;

/// The tree of all that waits for the player's attention, `G::alertsMgr`.
class AlertsManager final : public virtual Object {
public:
    /// With the empty path when the whole tree has been built.
    Signal<const AlertPath&> onAlertAdded;
    Signal<const AlertPath&> onAlertRemoved;

    /// Builds the tree from the "alerts" of the player state, and again whenever the server updates those.
    void init();
    void clean();

    /// The rewards are a resource list, which drops when the alert is consumed.
    void registerAlert(const AlertPath& path, const Value& rewards = {}, const Value& params = {});
    /// The server hears of it with the next message.
    void registerAndNotify(const AlertPath& path);

    // Consume the alert. Its rewards drop above the popups at a stage position, or else in the middle of the map.
    void unregister(const AlertPath& path, std::optional<Point> dropPosition = {});
    void unregisterAndNotify(const AlertPath& path, std::optional<Point> dropPosition = {});

    /// Whether an alert waits at the path or below it.
    bool isValid(const AlertPath& path) const;
    /// Empty if there is no such node.
    Ref<AlertNode> obtain(const AlertPath& path) const { return walk(path, false); }
    /// One of the parameters of the node at the path; undefined if there is none.
    Value property(std::string_view key, const AlertPath& path) const;

    /// Takes out the list of the paths that the server has yet to hear of.
    Value flushRegisteredAlerts();
    /// Has every message carry those paths.
    static void addToEnvelope(link::ClientToServer& session);
    /// The tree in the form of the player state.
    Value getRaw() const { return _root->getRaw(); }

private:
    Ref<AlertNode> walk(const AlertPath& path, bool eager) const;
    void consume(const AlertPath& path, std::optional<Point> dropPosition);
    void rebuild();

    Ref<AlertNode> _root = make<AlertNode>();
    std::vector<AlertPath> _notified;
    Ref<UnlockAlerts> _unlockAlerts;
};

} // namespace zanderly::economy
