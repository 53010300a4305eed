/*
 * Checks that the reminder opens the settings popup one interval after the timer was last set, not
 * after it was first set.
 */
#include "app/StartUpOwned.h"
#include "link/NotificationManager.h"
#include "support/Journey.h"
#include "ui/popups/PopupEnum.h"

namespace zanderly::shell {
namespace {

using ReminderJourney = Journey;

TEST_F(ReminderJourney, TheReminderFallsDueOneIntervalAfterItsLastReset) {
    start();
    putRow("c_parameters", R"({"id": "notification_remind", "value": 10})");
    app::StartUpOwned::notifications->setRemindingTimer(true);
    wait(6s);
    app::StartUpOwned::notifications->setRemindingTimer(true);
    wait(8s);
    // This is 14 seconds after the first setting but 8 after the second, with an interval of 10.
    EXPECT_EQ(currentPopup(), "");
    wait(3s);
    EXPECT_EQ(currentPopup(), ui::PopupEnum::SETTINGS_POPUP);
}

} // namespace
} // namespace zanderly::shell
