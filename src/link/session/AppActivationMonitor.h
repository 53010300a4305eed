#pragma once

#include "base/Object.h"
#include "platform/Clock.h"

#include <optional>

namespace zanderly::link {

/// Knows whether the application has only just come back to the foreground, when a lost connection is no surprise and
/// the game may reload without asking.
class AppActivationMonitor : public virtual Object {
public:
    static constexpr platform::Millis CONNECTION_INITIALIZATION_DELAY = 500;

    AppActivationMonitor();

    void addActivationListeners();
    /// Told of every successful request; one well after the return shows that the connection has survived.
    void recalculateAutoReloadFlag();
    bool shouldAutoReload() const { return _shouldAutoReload; }

private:
    void onActivate();
    void onDeactivate();

    /// None while in the background.
    std::optional<platform::Millis> _activeSince;
    bool _shouldAutoReload = false;
};

} // namespace zanderly::link
