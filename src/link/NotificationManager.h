#pragma once

#include "base/Value.h"
#include "platform/Loop.h"

namespace zanderly::link {

/// Schedules the device's local notifications, and reminds the player that they exist.
class NotificationManager : public virtual Object {
public:
    /// The server hears of it only when there is a reward to collect.
    void enableNotifications(bool reward = false);
    void disableNotifications();

    /// Replaces what is scheduled by a list of records with an `id` and `trigger_in` seconds. An empty list changes
    /// nothing.
    void updateNativeQueue(const Value& notifications);

    /// Shows the reminder once the content's interval has passed since the last; with `reset`, since now.
    void setRemindingTimer(bool reset = false);

private:
    void showReminder();

    platform::CallId _reminder{};
};

} // namespace zanderly::link
