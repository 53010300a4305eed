/*
 * Drives scripted actions from the button on an object's panel down to the schedules that carry
 * them out, and checks stock, timing, popups and the server's reports. Tests enter at different
 * depths: dragOnto goes through the panel, offer gives an initializer to perform directly, and run
 * executes a bare script on one object. A schedule is found again through the uid of one of its
 * members, which also works after a restart. The expected amounts build on a village that starts
 * with 500 gold and 20 premium.
 */
#include "base/Json.h"
#include "interaction/initializers/PredefinedInitializers.h"
#include "link/Content.h"
#include "script/behaviours/Macros.h"
#include "script/initializers/UserAction.h"
#include "script/requirements/CategoriesRequirement.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/schedules/ScheduledTimeout.h"
#include "script/targets/TargetObject.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "support/Journey.h"
#include "support/ScriptTest.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/widgets/tips/HeroTip.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/ObjectRemovalCache.h"
#include "world/objects/WorldObjectManager.h"

namespace zanderly {
namespace {

using script::Schedule;
using world::WorldObject;

class ActionJourney : public Journey {
protected:
    // The TEST_F cases therefore begin in a running village, while the screen tests at the end use
    // another fixture and call start themselves.
    void SetUp() override { start(); }

    static world::WorldObjects all(const std::string& category) {
        return G::categories->getObjectsWithCategories({category});
    }

    static Ref<script::Initializer> offer(WorldObject& object, std::string_view userAction) {
        return G::categories->getUserAction(userAction)->create(*make<script::TargetObject>(object));
    }

    // The object becomes the schedule's only member, which is why getScheduleForTarget later finds
    // the schedule by the object's uid. Members are set before the expressions are parsed, and
    // nothing runs until execute.
    static Ref<Schedule> run(WorldObject& object, std::string_view script) {
        const Ref<Schedule> schedule = G::macros->createSchedule("predefined", "test");
        schedule->pushMacro()
            .setMembers({make<script::TargetObject>(object)})
            .initMembers()
            .parseExpressions(json::decode(script));
        return schedule->execute();
    }

    /// Opens the object's panel, and drags the action's button onto it.
    void dragOnto(const Ref<WorldObject>& object, std::string_view action) {
        tap(object);
        // The panel needs this time to open, since the next line takes the drop point from the
        // current hud.
        wait(1s);
        drag(screen::control(action), ui::IngameHud::getCurrentIngameHud()->position());
    }

    /// What the server has heard, once the messages under way have arrived.
    std::vector<Value> reports() {
        // This plays the game on by half a second at each call, which adds to the times a test
        // waits for itself.
        wait(500ms);
        return server().heard("macro_start");
    }
};

TEST_F(ActionJourney, ChoppingATreeChargesWaitsPaysOutAndReportsEachStretch) {
    const Ref<WorldObject> tree = all("tree").at(0);
    // Kept in raw form to compare with the members that the server is told of.
    const Value treeUid = tree->getUId().getRaw();
    dragOnto(tree, "chop_tree");
    wait(200ms);
    EXPECT_EQ(stock("gold"), 490);
    EXPECT_TRUE(screen::shows("-\t10"));

    const Value first = reports().at(0);
    EXPECT_EQ(first["initializer_type"], "user_actions");
    EXPECT_EQ(first["initializer_id"], "chop_tree");
    EXPECT_TRUE(deepEquals(first["macros"][0]["members"], Value::list({treeUid})));
    EXPECT_FALSE(first.has("stack"));

    // With the 200 ms and the half second in reports(), at least 28.7 seconds have passed since
    // the drop and no wood is paid yet; five seconds later the tree is gone and the wood is there.
    wait(28s);
    EXPECT_EQ(stock("wood"), 0);
    wait(5s);
    EXPECT_TRUE(tree->isDestroyed());
    EXPECT_EQ(stock("wood"), 3);
    EXPECT_TRUE(G::macros->getSchedules().empty());

    // One after the wait, and one after the fade.
    ASSERT_EQ(reports().size(), 3u);
    const Value last = reports().back();
    // Later stretches do not repeat the macros. They name the schedule as their initializer, by
    // the uid that the first report gave it.
    EXPECT_EQ(last["initializer_type"], "schedule");
    EXPECT_TRUE(deepEquals(last["initializer_id"], first["schedule_uid"]));
    EXPECT_FALSE(last.has("schedule_uid") || last.has("macros"));
}

TEST_F(ActionJourney, LackingCoinsOpensThePopupAndAGoneObjectRefuses) {
    const Ref<WorldObject> tree = all("tree").at(0);
    const auto chop = offer(*tree, "chop_tree");
    G::property->setValue("gold", 4);
    chop->perform(tree);
    // Coins cannot be skipped: the coin packs take the missing requirements' place.
    awaitPopup("premiumShopPopup");
    EXPECT_EQ(stock("gold"), 4);

    tree->destroy();
    // Now the coins would suffice, so an unchanged 50 shows that the missing tree is the reason
    // for the refusal.
    G::property->setValue("gold", 50);
    chop->perform(tree);
    EXPECT_EQ(stock("gold"), 50);
    EXPECT_TRUE(reports().empty());
}

TEST_F(ActionJourney, APaidSkipBuysAllThatIsMissingAndThenPerformsTheActionOnce) {
    const Ref<WorldObject> tree = object("apple_tree");
    // Each of the two shares is there, but not their sum.
    tree->properties->setValue("action_cost", json::decode(R"([["stone", 2], ["stone", 3]])"));
    G::property->setValue("stone", 3);
    dragOnto(tree, "chop_tree");
    awaitPopup("missingRequirementsPopup");
    EXPECT_TRUE(screen::shows("3/5"));
    EXPECT_FALSE(ui::IngameHud::getCurrentIngameHud());
    EXPECT_EQ(stock("gold"), 500);

    tap(screen::control("skip"));
    // Asked first because reports() also waits, giving the purchase time to go through. The 2
    // missing stones cost 2 premium, then all 5 stones and the usual 10 gold are spent.
    EXPECT_EQ(reports().size(), 1u);
    EXPECT_EQ(stock("gold"), 490);
    EXPECT_EQ(stock("premium"), 18);
    EXPECT_EQ(stock("stone"), 0);
    EXPECT_TRUE(ui::IngameHud::isAtObject(*tree));
}

TEST_F(ActionJourney, ABusyMemberIsListedWithItsTimeAndCanBeHastened) {
    putRow(T::CATEGORIES, R"({"id": "rock", "img": "resources/stone"})");
    // Every rock is made busy, so none meets the "free" requirement. Only `helper` has the short
    // wait, 300 against 9000, and it is the one that the skip must hasten.
    const Ref<WorldObject> helper = all("rock").at(0);
    for (const Ref<WorldObject>& rock : all("rock"))
        run(*rock, rock == helper ? R"([{"type": "wait", "name": "interval", "args": [["interval", 300]]}])"
                                  : R"([{"type": "wait", "name": "interval", "args": [["interval", 9000]]}])");
    // Read while the schedule is still running, as the rock is no longer busy once it has been
    // hastened.
    const Value scheduleUid = G::macros->getScheduleForTarget(helper->getUId())->getUId().getRaw();
    const auto chop = offer(*object("apple_tree"), "chop_tree");
    chop->addRequirements({make<script::CategoriesRequirement>(Value::list({"rock", "free"}), 1)});
    chop->perform(object("apple_tree"));
    awaitPopup("missingRequirementsPopup");

    tap(screen::control("skip"));
    wait(1s);
    EXPECT_TRUE(deepEquals(server().last("hasten")["schedule_uid"], scheduleUid));
    EXPECT_LT(stock("premium"), 20);
    EXPECT_FALSE(helper->macros->busy());
    EXPECT_TRUE(object("apple_tree")->macros->busy());
}

TEST_F(ActionJourney, RestartsKeepTheStackAndWaitsAreLaidEndToEnd) {
    // The uid is held instead of the object, and the lambda asks for the schedule anew each time,
    // so that neither refers to the run before a restart.
    const script::UId uid = all("rock").at(0)->getUId();
    const auto schedule = [&] { return G::macros->getScheduleForTarget(uid); };
    const std::uint32_t begun = run(*all("rock").at(0), R"([["kept", 1],
        {"type": "wait", "name": "interval", "args": [["interval", 60]]},
        {"type": "wait", "name": "interval", "args": [["interval", 600]]}])")
                                    ->getUpdate();
    restart(10s);
    // The stack lists the newest entry first: the wait's interval of 60 stands before "kept",
    // which was pushed earlier.
    EXPECT_THAT(schedule()->getDataStack().contentsRaw(), IsJson(R"([["interval", 60], ["kept", 1]])"));
    restart(5min);
    // After 10 seconds and 5 minutes the first wait is over and the second is running. It ends at
    // begun + 60 + 600, counted from the end of the first wait and not from the moment the game
    // was loaded.
    EXPECT_EQ(schedule()->getTimeout()->getStopUnixTime(), begun + 660);
    restart(1h);
    // Another hour lies well past those 660 seconds, so the schedule must have ended and freed the
    // rock.
    EXPECT_FALSE(schedule());
    EXPECT_FALSE(G::objects->getObject(uid)->macros->busy());
}

TEST_F(ActionJourney, HasteningKeepsAWaitsLengthAndInterruptingCutsIt) {
    // The three waits bring no interval of their own and take the 60 from the stack.
    const Ref<Schedule> schedule = run(*all("rock").at(0), R"([["interval", 60],
        {"type": "wait", "name": "interval"}, {"type": "wait", "name": "interval"}, {"type": "wait", "name": "interval"}])");
    EXPECT_THAT(schedule->getTimeout()->getHastenCost(), IsJson(R"([["premium", 1]])"));
    wait(10s);
    schedule->hasten();
    // Hastened after 10 seconds, the wait still records its full 60, and the next one begins with
    // 60 remaining. Interrupting that one after 10 seconds records about 10 instead.
    EXPECT_EQ(schedule->getDataStack().peek("duration"), 60);
    EXPECT_EQ(schedule->getTimeout()->getRemaining(), 60);
    wait(10s);
    schedule->interrupt();
    EXPECT_NEAR(schedule->getDataStack().peek("duration").toNumber(), 10, 1);
    EXPECT_EQ(schedule->getDataStack().peek("interrupt"), true);
}

TEST_F(ActionJourney, AScheduleStartedInsideAnotherLeavesTheOuterOneCurrent) {
    const Ref<WorldObject> rock = all("rock").at(0);
    Ref<Schedule> current;
    // Called in the middle of the outer schedule, when its action sets `age`. `current` is read
    // after the inner run has returned, so it shows whether the outer schedule was put back.
    rock->properties->changed.addUnowned([&] {
        run(*all("tree").at(0), "[]");
        current = G::macros->getSchedule();
    });
    const auto outer =
        run(*rock, R"([{"type": "action", "name": "property", "args": [["age", 1], ["operator", ["age", "set"]]]}])");
    EXPECT_EQ(current, outer);
    EXPECT_FALSE(G::macros->getSchedule());
}

TEST_F(ActionJourney, APredefinedActionReportsItsArgumentsNewestFirst) {
    const auto descriptor = make<interaction::SingleActionInitializerDescriptor>("suspend");
    // Both levels give a "uid", and the descriptor's is the one reported. These arguments stand at
    // the top of the report, not in its stack.
    descriptor->setBackendArgs(json::decode(R"([["uid", "descriptor"]])"));
    const auto initializer = descriptor->createFor(*all("rock").at(0));
    initializer->setBackendArgs(json::decode(R"([["uid", "initializer"]])"));
    initializer->addArgs(json::decode(R"([["item_index", 2], ["item_id", "plank"]])")).perform(nullptr);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_THAT(reports()[0]["stack"], IsJson(R"([["item_id", "plank"], ["item_index", 2]])"));
    EXPECT_EQ(reports()[0]["uid"], "descriptor");
}

TEST_F(ActionJourney, AnObjectAddsItsCostAndTheNearestObjectsBecomeMembers) {
    // The rows go in before the action is made from them. "tree" is named twice, so two different
    // trees must join, the nearest and the next nearest.
    putRow(T::MACROS, R"({"id": "break_rock", "members": ["rock", "tree", "tree", "bush"]})");
    const auto action = make<script::UserAction>(G::cnt->getData(T::USER_ACTIONS, "break_rock"));
    const Ref<WorldObject> rock = all("rock").at(0);
    rock->properties->setValue("action_cost", json::decode(R"([["premium", 2]])"));
    const auto initializer = action->create(*make<script::TargetObject>(*rock));
    // The object's own cost of 2 premium comes first among the requirements; the 30 gold charged
    // below comes on top of it.
    EXPECT_EQ(initializer->getRequirements().at(0)->getRequired(), 2);
    initializer->perform(rock);
    EXPECT_EQ(stock("gold"), 470);
    EXPECT_EQ(stock("premium"), 18);

    world::WorldObjects trees = all("tree");
    std::ranges::stable_sort(trees, {},
                             [&](const auto& tree) { return distance(tree->getPosition(), rock->getPosition()); });
    const Ref<Schedule> schedule = G::macros->getScheduleForTarget(rock->getUId());
    EXPECT_EQ(schedule->getMember(1)->worldObject(), trees[0]);
    EXPECT_EQ(schedule->getMember(2)->worldObject(), trees[1]);
    // A tree drawn in as a member leads to the same schedule as the rock that the action was
    // performed on.
    EXPECT_EQ(G::macros->getScheduleForTarget(trees[1]->getUId()), schedule);
}

TEST_F(ActionJourney, ARequirementWithoutCandidatesSaysSo) {
    // 99 is more than the village can offer, so the fallback has no candidate to list and shows a
    // message instead.
    EXPECT_TRUE(make<script::CategoriesRequirement>("rock", 99)->fallback(nullptr));
    wait(200ms);
    EXPECT_TRUE(screen::shows("Nothing here is suitable"));
}

TEST_F(ActionJourney, RemovingTheLastTreeThatIsNotAlreadyGoingAsksFirst) {
    const world::WorldObjects trees = all("tree");
    // Three trees are left standing. The list was taken beforehand, so its indices stay valid
    // while objects are destroyed.
    for (std::size_t other = 3; other < trees.size(); ++other)
        trees[other]->destroy();
    // One stops being a tree, and one is being chopped.
    trees[2]->properties->setValue("core", "stump");
    // The new `core` takes the object out of the trees only after it is marked and synced.
    trees[2]->markDirty(world::DirtySource::Properties);
    trees[2]->sync();
    // Two trees count at this point, so felling one leaves another and needs no question. Once
    // trees[1] is being chopped it no longer counts, and trees[0] is the last.
    EXPECT_FALSE(G::removals->isConfirmationRequired(*offer(*trees[1], "chop_tree"), trees[1], trees[1]));
    offer(*trees[1], "chop_tree")->perform(trees[1]);

    dragOnto(trees[0], "chop_tree");
    wait(1s);
    // The drop alone must not start the job; the tree becomes busy only after the tip has been
    // confirmed.
    EXPECT_FALSE(trees[0]->macros->busy());
    tap(screen::text(TextIds::TIP_OK));
    wait(1s);
    EXPECT_TRUE(trees[0]->macros->busy());
    EXPECT_FALSE(ui::HeroTip::showsTip());
}

using ActionScreens = ScreenJourney;
INSTANTIATE_SCREENS(ActionScreens);

TEST_P(ActionScreens, ATreeIsChoppedByTouchAndFinishedWithABoost) {
    start();
    const Ref<WorldObject> tree = object("apple_tree");
    tap(tree);
    wait(1s);
    screenshot("chop-offer");
    drag(screen::control("chop_tree"), lookAt(tree));
    wait(1s);
    EXPECT_EQ(stock("gold"), 490);

    screenshot("chop-wait");
    tap(screen::control("speed_up"));
    // Two seconds are far less than the chopping takes by itself, so the wood and the felled tree
    // are the work of the boost.
    wait(2s);
    EXPECT_EQ(stock("boost_minute"), 1);
    EXPECT_EQ(stock("wood"), 3);
    EXPECT_TRUE(tree->isDestroyed());
}

} // namespace
} // namespace zanderly
