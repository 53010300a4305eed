/*
 * Keeps the alert tree and tells listeners of its changes: raising or consuming an alert alters a
 * node first and dispatches its path afterwards. An update from the server replaces the stored
 * alerts, and the tree is then rebuilt from them. Alerts raised for the server's ears also stand
 * in _notified until the envelope part takes them out. Consuming an alert strikes it from that
 * list, removes its node and drops its rewards.
 */
#include "economy/alerts/AlertsManager.h"

#include "economy/alerts/UnlockAlerts.h"
#include "economy/drops/DropManager.h"
#include "link/analytics/AnalyticsManager.h"
#include "link/analytics/PropertySourcesEnum.h"
#include "link/session/ClientToServer.h"
#include "link/session/Dispatcher.h"
#include "link/session/Reply.h"
#include "shell/G.h"

namespace zanderly::economy {
namespace {

/// Kept in the player state first, from which the tree is rebuilt.
void keepInState(const Value& data) {
    G::playerState.set("alerts", data);
}

const link::Reply kUpdateAction{"alerts_update", keepInState};

} // namespace

void AlertsManager::init() {
    _root = make<AlertNode>();
    if (const Value stored = G::playerState["alerts"]; stored.isRecord())
        _root->fill(stored);
    onAlertAdded.dispatch({});
    _unlockAlerts = make<UnlockAlerts>();
    G::dispatcher->responseMgr.registerListener(this, kUpdateAction, &AlertsManager::rebuild);
}

void AlertsManager::clean() {
    G::dispatcher->responseMgr.unregister(this, kUpdateAction, &AlertsManager::rebuild);
    if (const auto unlockAlerts = std::exchange(_unlockAlerts, nullptr))
        unlockAlerts->dispose();
    // A fresh root takes the old one's place before that is disposed, so walk finds a root even
    // between clean and init.
    std::exchange(_root, make<AlertNode>())->dispose();
    _notified.clear();
}

void AlertsManager::rebuild() {
    clean();
    init();
}

void AlertsManager::registerAlert(const AlertPath& path, const Value& rewards, const Value& params) {
    walk(path, true)->mark(params, rewards);
    onAlertAdded.dispatch(path);
}

void AlertsManager::registerAndNotify(const AlertPath& path) {
    // Listed before the alert is raised, so that a listener which consumes it at once also strikes
    // it from the list.
    _notified.push_back(path);
    registerAlert(path);
}

void AlertsManager::unregister(const AlertPath& path, std::optional<Point> dropPosition) {
    consume(path, dropPosition);
    onAlertRemoved.dispatch(path);
}

void AlertsManager::unregisterAndNotify(const AlertPath& path, std::optional<Point> dropPosition) {
    consume(path, dropPosition);
    // Sent before the listeners run, since one of them may send a request of its own, as a
    // completed daily chain does.
    G::c2s->alert_triggered(path.toValue());
    onAlertRemoved.dispatch(path);
}

void AlertsManager::consume(const AlertPath& path, std::optional<Point> dropPosition) {
    std::erase(_notified, path);
    const Ref<AlertNode> node = walk(path, true);
    // Read before unmark and the removal, since the drop below still needs them.
    const Value rewards = node->rewards();
    node->unmark();
    if (const Ref<AlertNode> parent = node->parent())
        parent->remove(node->tag());
    if (rewards.empty())
        return;

    G::analyticsMgr->sendPropertyChangeArray(rewards, link::PropertySourcesEnum::ALERT);
    if (dropPosition)
        G::dropMgr->dropAtTop(*dropPosition, rewards);
    else
        G::dropMgr->dropAtScreenCenter(rewards);
}

// A virtual node counts only while its count is above zero; any other node is valid by being
// there.
bool AlertsManager::isValid(const AlertPath& path) const {
    const Ref<AlertNode> node = obtain(path);
    return node && (!node->isVirtual() || node->getCount() > 0);
}

Value AlertsManager::property(std::string_view key, const AlertPath& path) const {
    const Ref<AlertNode> node = obtain(path);
    return node ? node->params()[key] : Value();
}

Value AlertsManager::flushRegisteredAlerts() {
    Value paths = Value::list();
    for (const AlertPath& path : std::exchange(_notified, {}))
        paths.push(path.toValue());
    return paths;
}

void AlertsManager::addToEnvelope(link::ClientToServer& session) {
    session.addEnvelopePart([](const Value& meta, const Value&) {
        // The part captures no manager and looks it up for each message, so it adds nothing while
        // there is none.
        if (G::alertsMgr)
            meta.set("alerts", G::alertsMgr->flushRegisteredAlerts());
    });
}

// An empty path gives the root. Without eager, the first missing tag ends the walk with null.
Ref<AlertNode> AlertsManager::walk(const AlertPath& path, bool eager) const {
    Ref<AlertNode> node = _root;
    for (const std::string& tag : path.segments) {
        node = node->at(tag, eager);
        if (!node)
            break;
    }
    return node;
}

} // namespace zanderly::economy
