/*
 * Raises the reload flag when the application leaves the foreground, and lowers it at the first
 * recalculation that comes late enough after its return.
 */
#include "link/session/AppActivationMonitor.h"

#include "platform/Loop.h"

namespace zanderly::link {

AppActivationMonitor::AppActivationMonitor()
    : _activeSince(platform::clock().now() - CONNECTION_INITIALIZATION_DELAY) {}

void AppActivationMonitor::addActivationListeners() {
    platform::loop().activated.add(this, &AppActivationMonitor::onActivate);
    platform::loop().deactivated.add(this, &AppActivationMonitor::onDeactivate);
}

void AppActivationMonitor::recalculateAutoReloadFlag() {
    // After a return at 10000, a call at 10500 still leaves the flag, and one at 10501 clears it.
    if (_activeSince && platform::clock().now() > *_activeSince + CONNECTION_INITIALIZATION_DELAY)
        _shouldAutoReload = false;
}

void AppActivationMonitor::onActivate() {
    _activeSince = platform::clock().now();
}

void AppActivationMonitor::onDeactivate() {
    _activeSince.reset();
    _shouldAutoReload = true;
}

} // namespace zanderly::link
