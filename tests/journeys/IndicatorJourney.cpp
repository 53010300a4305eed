/*
 * Runs small scripts on a cabin and checks the badges and outlines that appear on it and go again.
 * The fixture starts the game and looks up the cabin, and runOnCabin turns JSON into a running
 * schedule aimed at it. The tests then let game time pass, tap or destroy the cabin, and count the
 * views and nodes left.
 */
#include "base/Json.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/targets/TargetObject.h"
#include "shell/T.h"
#include "support/Journey.h"
#include "views/Layers.h"
#include "views/objects/WorldObjectView.h"
#include "world/objects/WorldObject.h"

namespace zanderly {
namespace {

class IndicatorJourney : public Journey {
protected:
    void SetUp() override {
        start();
        cabin = object("cabin");
    }

    // Builds a schedule with one macro whose target is the cabin, fills it from the decoded JSON
    // and starts it. The returned reference can be dropped, as the tests do, and the schedule runs
    // on.
    Ref<script::Schedule> runOnCabin(std::string_view script) {
        const auto schedule = G::macros->createSchedule("predefined", "waiting");
        schedule->pushMacro()
            .setMembers({make<script::TargetObject>(*cabin)})
            .initMembers()
            .parseExpressions(json::decode(script));
        return schedule->execute();
    }

    Ref<world::WorldObject> cabin;
};

constexpr std::string_view kWaitAMinute = R"([{"type": "wait", "name": "interval", "args": [["interval", 60]]}])";

TEST_F(IndicatorJourney, ATimerWithoutAnIconAppearsFromNearOnceFinishingIsFree) {
    // The row has to be in place before the timer's badge is looked at. Of the 60 seconds, 35 are
    // left at the first check and 25 at the second, so the badge turns visible in between.
    putRow(T::PARAMETERS, R"({"id": "hasten_cost", "value": [["premium", [1, 0, -30, 1]]]})");
    runOnCabin(kWaitAMinute);
    const Ref<vexlin::Node> badge = cabin->additionalViews.shown().at(0)->getNode();
    wait(25s);
    EXPECT_FALSE(badge->isVisible());
    wait(10s);
    EXPECT_TRUE(badge->isVisible());
}

TEST_F(IndicatorJourney, AWaitOutlastsItsObjectAndStillReportsItsEnd) {
    const int indicators = G::layers->indicator->numChildren();
    // Keeps the id and not the reference, so that the test itself does not hold on to the schedule
    // it expects to be gone.
    const script::UId schedule = runOnCabin(kWaitAMinute)->getUId();
    cabin->destroy();
    EXPECT_EQ(G::layers->indicator->numChildren(), indicators);
    wait(62s);
    EXPECT_FALSE(G::macros->getSchedule(schedule));
    EXPECT_EQ(server().last("macro_start")["initializer_type"], "schedule");
}

TEST_F(IndicatorJourney, NeitherASecondBadgeNorAnEmptyDropLeavesOneBehind) {
    runOnCabin(R"([{"type": "client", "name": "suspend", "args": [["img", "icons/modifier_charm"]]}])");
    // Same icon as the suspended macro above, and a drop with no resources: the two share one
    // badge, and a single tap has to clear it.
    runOnCabin(R"([{"type": "client", "name": "drop", "args": [["resources", []], ["img", "icons/modifier_charm"]]}])");
    EXPECT_EQ(cabin->additionalViews.shown().size(), 1u);
    tap(cabin);
    EXPECT_THAT(cabin->additionalViews.shown(), testing::IsEmpty());
}

TEST_F(IndicatorJourney, OnlyAnOpaqueObjectGetsAnOutlineAndOnlyOne) {
    const vexlin::Node& node = *cabin->getNode();
    const int plain = node.numChildren();
    views::WorldObjectView& view = views::WorldObjectView::of(*cabin->view());
    cabin->setAlpha(0.5);
    view.addOutline();
    // At half alpha the request is ignored, so the child count stays as it was.
    EXPECT_EQ(node.numChildren(), plain);

    cabin->setAlpha(1);
    view.addOutline();
    // The second call must not add another node, so the count rises by one and a single removal
    // brings it back.
    view.addOutline();
    frame();
    EXPECT_EQ(node.numChildren(), plain + 1);
    view.removeOutline();
    EXPECT_EQ(node.numChildren(), plain);
}

} // namespace
} // namespace zanderly
