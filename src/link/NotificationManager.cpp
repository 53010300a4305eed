/*
 * Replaces the device's scheduled notifications by the lists it is given, and opens the settings
 * popup as a reminder when enough time has passed. The device side is touched only where it is
 * supported, while the server hears of switching off in either case. At most one reminder timer is
 * pending, under _reminder.
 */
#include "link/NotificationManager.h"

#include "base/Numbers.h"
#include "extensions/NotificationService.h"
#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "shell/Common.h"
#include "shell/G.h"
#include "shell/Options.h"
#include "shell/Screens.h"

namespace zanderly::link {
namespace {

namespace NotificationService = extensions::NotificationService;

constexpr double kMillisPerSecond = 1000;

} // namespace

void NotificationManager::enableNotifications(bool reward) {
    if (reward)
        G::c2s->enable_notifications(true);
}

void NotificationManager::disableNotifications() {
    if (NotificationService::isSupported())
        NotificationService::cancelLocal();
    G::c2s->disable_notifications();
}

void NotificationManager::updateNativeQueue(const Value& notifications) {
    if (!NotificationService::isSupported() || !G::hasBeenInitialized || notifications.empty())
        return;
    // The old schedule goes first, so a repeated update does not leave entries twice. The times
    // build on one reading of the clock: a trigger_in of 90 means 90,000 ms after now.
    NotificationService::cancelLocal();
    const auto now = static_cast<double>(platform::clock().wallTime());
    for (const Value entry : notifications.items())
        NotificationService::scheduleLocal(now + entry["trigger_in"].toNumber() * kMillisPerSecond,
                                           entry["id"].textOr());
}

void NotificationManager::setRemindingTimer(bool reset) {
    if (!G::options->allowNotificationsReminder())
        return;
    const std::uint32_t now = shell::Common::getCurrentTimestamp();
    if (reset)
        G::options->setLastNotificationsReminder(now);
    const double interval = G::cnt->getData("c_parameters", "notification_remind")["value"].toNumber();
    // Computed in double, so an overdue reminder gives a negative number instead of wrapping round
    // as unsigned. With an interval of 3600 and the last reminder 1000 seconds ago, 2600 seconds
    // remain.
    const double secondsLeft = G::options->lastNotificationsReminder() + interval - now;

    // An earlier timer is dropped first, or repeated calls would open the popup several times.
    platform::loop().cancel(_reminder);
    if (secondsLeft <= 0)
        showReminder();
    else
        _reminder =
            platform::loop().after(this, toInt64(secondsLeft * kMillisPerSecond), &NotificationManager::showReminder);
}

void NotificationManager::showReminder() {
    // The switch for notifications is among the settings.
    G::screens->openPopup(shell::PopupEnum::SETTINGS_POPUP);
}

} // namespace zanderly::link
