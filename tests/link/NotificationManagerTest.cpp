/*
 * Checks when the notification manager replaces the native queue, and with what.
 */
#include "link/NotificationManager.h"

#include "app/StartUpOwned.h"
#include "base/Json.h"
#include "extensions/NotificationService.h"
#include "support/GameTest.h"

namespace zanderly::link {
namespace {

class NotificationManagerTest : public GameTest {};

TEST_F(NotificationManagerTest, ReplacesWhatIsScheduledOnlyWhenThereIsSomethingToSchedule) {
    const auto service = installExtension(extensions::NotificationService::kIdentifier);
    const Value list = json::decode(R"([{"id": "soon", "trigger_in": 60}, {"id": "later", "trigger_in": 3600}])");
    const auto update = [](const Value& notifications) {
        app::StartUpOwned::notifications->updateNativeQueue(notifications);
    };

    // Each of the three updates that follow lacks one condition, an initialized game, a non-empty
    // list or support, and must leave the queue alone.
    service->answer("isSupported", true);
    G::hasBeenInitialized = false;
    update(list);
    G::hasBeenInitialized = true;
    update(Value::list());
    service->answer("isSupported", false);
    update(list);
    EXPECT_EQ(service->count("cancelLocal") + service->count("scheduleLocal"), 0U);

    service->answer("isSupported", true);
    service->calls.clear();
    update(list);
    ASSERT_EQ(service->calls.size(), 4U);
    // The old queue is cancelled before the new entries are scheduled, in list order.
    EXPECT_EQ(service->calls[1].function, "cancelLocal");
    EXPECT_EQ(service->calls[2].arguments[0]["id"], "soon");
    // trigger_in is in seconds and start in milliseconds: 3600 becomes 3'600'000.
    EXPECT_EQ(service->calls[3].arguments[0]["start"], clock.wallTime() + 3'600'000);
}

} // namespace
} // namespace zanderly::link
