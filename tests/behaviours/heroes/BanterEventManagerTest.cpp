/*
 * Checks, through the content errors it causes, when the banter manager first polls if its
 * configured offset is zero.
 */
#include "behaviours/heroes/BanterEventManager.h"
#include "app/StartUpOwned.h"
#include "support/ScriptTest.h"

namespace zanderly::behaviours {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class BanterEventManagerTest : public ScriptTest {};

TEST_F(BanterEventManagerTest, APollRangeOfNoTimeWaitsASecondAndAMissingOneIsReported) {
    startScripts(R"({"parameters": [{"id": "hero_banter_resource_poll", "value": {"offset": [0, 0]}}]})");
    app::StartUpOwned::banter->init();
    takeContentErrors(); // There are no banters to poll for.
    // A zero offset must not make the poll run at once.
    frame(3);
    EXPECT_THAT(takeContentErrors(), IsEmpty());

    wait(1s);
    // The parameter has an offset but no interval, which the first poll reveals; the hour after it
    // adds no second report.
    EXPECT_THAT(takeContentErrors(), Contains(HasSubstr("id - hero_banter_resource_poll, properties - interval")));
    wait(1h);
    EXPECT_THAT(takeContentErrors(), IsEmpty());
}

} // namespace
} // namespace zanderly::behaviours
