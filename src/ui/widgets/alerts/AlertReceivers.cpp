/*
 * Ties controls to a path in the alert tree and turns the manager's signals into notify and
 * clearNotify. Setting a path looks at the tree at once, so an alert that already stands is
 * noticed too. The subclasses differ in when they withdraw the alert: on notice, or on request.
 */
#include "ui/widgets/alerts/AlertReceivers.h"

#include "economy/alerts/AlertNode.h"
#include "economy/alerts/AlertUri.h"
#include "economy/alerts/AlertsManager.h"
#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "shell/G.h"

namespace zanderly::ui {

AlertUriContainer::AlertUriContainer() : _uri(make<economy::AlertUri>()) {}

void AlertUriContainer::setUri(economy::AlertUri& uri) {
    // Setting the same path again must not dispose it.
    if (_uri != &uri)
        _uri->dispose();
    _uri = uri;
}

void AlertUriContainer::dispose() {
    _uri->dispose();
    TriggerBase::dispose();
}

void AlertPassiveReceiver::constructed() {
    AlertUriContainer::constructed();
    G::alertsMgr->onAlertAdded.add(this, &AlertPassiveReceiver::onAlertAdded);
    G::alertsMgr->onAlertRemoved.add(this, &AlertPassiveReceiver::onAlertRemoved);
}

void AlertPassiveReceiver::setUri(economy::AlertUri& uri) {
    AlertUriContainer::setUri(uri);
    onAlertAdded();
}

void AlertPassiveReceiver::onAlertAdded() {
    const economy::AlertPath path = _uri->getGlobal();
    // An empty path looks at nothing, and updateCompleted is not called.
    if (path.segments.empty())
        return;
    const Ref<economy::AlertNode> alert = G::alertsMgr->obtain(path);
    if (alert && (!alert->isVirtual() || _notifyVirtual))
        notify();
    updateCompleted();
}

void AlertPassiveReceiver::onAlertRemoved(const economy::AlertPath& removed) {
    // Reacts to removals at its own path or below: for a/b, removing a/b/c clears and removing a
    // does not.
    if (removed.startsWith(_uri->getGlobal()))
        clearNotify();
}

bool AlertPassiveReceiver::hasNode() const {
    const economy::AlertPath path = _uri->getGlobal();
    return !path.segments.empty() && G::alertsMgr->obtain(path);
}

void AlertPassiveReceiver::setMarker(Point at, double scaleX, double scaleY) {
    removeMarker();
    _marker = gui::asset("new_item_notification", gui::kWithAlpha);
    gui::GUIUtil::addTo(*this, *_marker, at.x, at.y, scaleX, scaleY);
}

void AlertPassiveReceiver::removeMarker() {
    discard(_marker);
}

void AlertActiveReceiver::notify() {
    // Ready is set before the alert is withdrawn, so a removal reported during that call can still
    // clear it.
    AlertPassiveReceiver::notify();
    G::alertsMgr->unregisterAndNotify(_uri->getGlobal());
}

void AlertInteractiveReceiver::unregister(std::optional<Point> dropPosition) {
    if (hasNode())
        G::alertsMgr->unregisterAndNotify(_uri->getGlobal(), dropPosition);
}

} // namespace zanderly::ui
