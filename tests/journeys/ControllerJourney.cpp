/*
 * Runs scripts on village objects and checks the controllers they create: countdowns, stashing,
 * popups, delayed rewards and ownership. A test typically attaches a controller with run, lets
 * time pass or restarts the game, and then looks at the object's properties, the stock or the
 * server's reports. Objects are looked up again by name after each restart instead of being kept
 * in a variable, because the world is loaded anew.
 */
#include "journeys/EconomyJourney.h"

#include "behaviours/economy/ControllerOwnership.h"
#include "behaviours/economy/ControllerStash.h"
#include "behaviours/economy/ControllerTimeout.h"
#include "script/properties/Storage.h"
#include "shell/EventBus.h"
#include "shell/events/WorldEvents.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWindow.h"
#include "world/objects/Stash.h"
#include "world/ownerships/OwnershipsManager.h"
#include "world/village/VillageManager.h"

namespace zanderly::sample {
namespace {

using ControllerJourney = Journey;

class NoticePopup final : public ui::PopupWindow {
public:
    explicit NoticePopup(Value what) : notice(std::move(what)) {}

    // Keeps the value the popup was opened with, so that a test can check what the script handed
    // over.
    const Value notice;
};

// The scripts below reach the popup by this string alone, so both must stay the same.
const ui::PopupEntry<NoticePopup, Value> kNotice("testNoticePopup");

// The countdown runs for 45 seconds. Threshold 60 lies above that and is never crossed, while 30
// is listed twice and so is reported twice. Of the two macro arguments only "interval" has a
// value, and "absent" is left out of what is stored.
constexpr std::string_view kCountdown = R"([{"type": "action", "name": "create_controller", "args": [
    ["controller_type", "controller_timeout"], ["timeout", 45], ["event_thresholds", [60, 30, 30]],
    ["interrupt", ["grind_flour"]], ["macro_id", "construction"], ["macro_args", ["interval", "absent"]],
    ["interval", 500]]}])";

std::vector<Value> reportsOf(sandbox::LocalServer& server, std::string_view initializerId) {
    std::vector<Value> reports = server.heard("macro_start");
    // Works on the returned list by removing every report with another initializer id.
    std::erase_if(reports, [&](const Value& report) { return report["initializer_id"] != initializerId; });
    return reports;
}

TEST_F(ControllerJourney, ABushRipensAgainWhileTheGameIsClosed) {
    start();
    perform("berry_bush", "collect");
    EXPECT_EQ(stock("berries"), 2);
    EXPECT_EQ(object("berry_bush")->getData()["assets"][0]["animation"], "idle");
    EXPECT_FALSE(G::macros->getScheduleForTarget(object("berry_bush")->getUId())) << "a countdown keeps nobody busy";

    restart(60s);
    EXPECT_TRUE(offers("berry_bush").empty());
    // The two absences add up: after 60 seconds the bush still offers nothing, and 40 more make it
    // ripe. The countdown therefore goes on from the harvest and does not begin again at each
    // start.
    restart(40s);
    wait(1s);
    EXPECT_EQ(object("berry_bush")->getData()["assets"][0]["animation"], "ripe");
    restart();
    perform("berry_bush", "collect");
    EXPECT_EQ(stock("berries"), 4);
}

TEST_F(ControllerJourney, ACountdownReportsItsThresholdsAndHandsValuesToItsMacro) {
    start();
    run("windmill", kCountdown);
    EXPECT_THAT(property("windmill", "timeout_macro_args"), IsJson(R"({"interval": 500})"));
    wait(47s);

    const std::vector<Value> events = reportsOf(server(), "timeout_event");
    ASSERT_EQ(events.size(), 2U);
    EXPECT_THAT(events[0]["stack"], IsJson(R"([["threshold", 30]])"));
    EXPECT_EQ(reportsOf(server(), "timeout").size(), 1U);
    // The length of 500 is the "interval" argument, so the macro did receive the stored value.
    EXPECT_EQ(waitLength("windmill"), 500U);
}

TEST_F(ControllerJourney, OnlyAListedActionInterruptsACountdown) {
    start("grown");
    run("windmill", kCountdown);
    // "mix_feed" is not in the interrupt list and leaves the countdown alone, whereas
    // "grind_flour" is listed and ends it.
    perform("windmill", "mix_feed");
    EXPECT_TRUE(object("windmill")->controller<behaviours::ControllerTimeout>());
    perform("windmill", "grind_flour");
    EXPECT_FALSE(object("windmill")->controller<behaviours::ControllerTimeout>());
    EXPECT_FALSE(object("windmill")->properties->hasKey("timeout_macro_id"));

    // Longer than the full 45 seconds, so a countdown that was still running would have reported
    // its end by now.
    wait(50s);
    EXPECT_EQ(reportsOf(server(), "interrupt_timeout").size(), 1U);
    EXPECT_TRUE(reportsOf(server(), "timeout").empty());
}

TEST_F(ControllerJourney, AStashedObjectTakesStorageUntilItIsPlacedAgain) {
    start();
    const auto stored = [] { return G::property->getStorage("storage").getAmount(); };
    const std::int32_t before = stored();
    const Point place = object("scarecrow")->getPosition();
    // Stashes twice in one script. The storage must still rise by only 1, and the field loses the
    // bustle of 10 that the scarecrow gives it.
    run("scarecrow", R"([{"type": "action", "name": "stash"}, {"type": "action", "name": "stash"}])");
    EXPECT_EQ(property("field", "bustle"), 0);

    restart();
    EXPECT_FALSE(object("scarecrow")->view());
    EXPECT_EQ(stored(), before + 1);
    EXPECT_EQ(G::stash->getObjectsFromType(G::stash->getObjectStashType(*object("scarecrow"))).size(), 1U);

    // The stash controller keeps the old position. It is written back to the object first, so that
    // placing it returns the scarecrow to where it stood.
    const Value kept = object("scarecrow")->controller<behaviours::ControllerStash>()->getPositioningData();
    object("scarecrow")->getData().set("positioning", kept);
    const auto watcher = make<Object>();
    bool announced = false;
    G::eventBus->addEventListener(shell::WorldObjectModifiedEvent::WORLD_OBJECT_MODIFIED, watcher.get(),
                                  [&](const shell::WorldObjectModifiedEvent& event) {
                                      // Collects with |= so that a later event about another
                                      // object cannot clear the flag.
                                      announced |= event.getWorldObject() == object("scarecrow");
                                  });
    run("scarecrow", R"([{"type": "action", "name": "place_from_stash"}])");
    wait(100ms);
    EXPECT_TRUE(announced) << "categories and quests learn that it is back";
    EXPECT_EQ(object("scarecrow")->getPosition(), place);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(property("field", "bustle"), 10);
}

TEST_F(ControllerJourney, AStashedObjectThatGoesBeforeTheVillageStandsIsNeverListed) {
    start();
    run("scarecrow", R"([{"type": "action", "name": "stash"}])");
    const Value record = object("scarecrow")->getData().clone();
    record.erase("positioning");
    // Gives the copied record the stash controller's stored data and no positioning, so the object
    // made from it is stashed from the start.
    record.set("controllers", Value::list({object("scarecrow")->getController("controller_stash")->getStoredData()}));

    // With the village unregistered the object is created and destroyed before villageInited
    // fires. The dispatch must then not count an object that is gone.
    G::village->unregisterManager();
    const std::int32_t before = G::property->getStorage("storage").getAmount();
    world::WorldObject::createWorldObject(record)->destroy();
    G::villageInited.dispatch();
    EXPECT_EQ(G::property->getStorage("storage").getAmount(), before);
}

TEST_F(ControllerJourney, AnImmediatePopupOpensOnCreationAndAgainAfterARestart) {
    start();
    run("scarecrow", R"([["news", "Harvest fair"], {"type": "action", "name": "create_controller", "args": [
        ["controller_type", "controller_popup"], ["popup", "testNoticePopup"], ["immediate", true], ["args", ["news"]]]}])");
    awaitPopup("testNoticePopup");
    restart();
    awaitPopup("testNoticePopup");
    // The controller's argument names the property "news", and the popup receives its value, also
    // after the restart.
    EXPECT_EQ(G::popwMgr->currentPopup().as<NoticePopup>()->notice, "Harvest fair");
}

TEST_F(ControllerJourney, ARewardWithAPopupDropsWhenThatCloses) {
    start();
    run("windmill", R"([{"type": "action", "name": "add_resources", "args": [
        ["resources", [["honey", 3]]], ["indicator_type", 2], ["popup", "testNoticePopup"], ["popup_args", [1]]]}])");
    perform("windmill", "collect");
    awaitPopup("testNoticePopup");
    // The honey is held back while the popup is open, and the 3 arrive only after it is removed.
    EXPECT_EQ(stock("honey"), 0);
    G::popwMgr->removeCurrentPopup();
    settle();
    EXPECT_EQ(stock("honey"), 3);
}

TEST_F(ControllerJourney, ScriptsReachTheHolderOfAnObjectUntilItIsReleased) {
    start();
    // The single braces take the windmill's id. The doubled ones are escapes that format turns
    // into the braces of the JSON.
    run("scarecrow", text::format(R"([["identity", {}], {{"type": "action", "name": "create_controller",
                                     "args": [["controller_type", "controller_ownership"]]}}])",
                                  json::encode(object("windmill")->getUId().getRaw())));
    restart();
    run("scarecrow", R"([{"type": "obtain", "name": "owner"}, {"type": "action", "name": "property",
                         "target": "identity", "args": [["visits", 1], ["operator", ["visits", "add"]]]}])");
    // The script runs on the scarecrow, yet the count lands on the windmill, and the tie between
    // them has survived the restart.
    EXPECT_EQ(property("windmill", "visits"), 1);
    EXPECT_EQ(G::ownerships->getChildren(object("windmill")->getUId()).size(), 1U);

    run("scarecrow",
        R"([{"type": "action", "name": "drop_controller", "args": [["controller_type", "controller_ownership"]]}])");
    EXPECT_TRUE(G::ownerships->getChildren(object("windmill")->getUId()).empty());
}

} // namespace
} // namespace zanderly::sample
