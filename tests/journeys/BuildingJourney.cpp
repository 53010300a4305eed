/*
 * Plays with the panels that open over buildings, sites and plots, from the first touch to the
 * stock and server messages that result. A test touches an object to open its panel, drags an
 * offer in or presses a control, and lets time pass by waiting or by a restart with an interval.
 * An action closes the panel in many cases, so the object is touched again before the next one.
 * Expected amounts rest on the save a test starts from, mostly \"grown\", and on the sample
 * content, so changing either shifts the numbers.
 */
#include "journeys/PanelJourney.h"

#include "behaviours/economy/equipment/ControllerEquipment.h"
#include "gui/images/GUIImage.h"
#include "journeys/ShopJourney.h"
#include "link/Content.h"
#include "script/BehaviourManager.h"
#include "script/behaviours/ControllerDescriptor.h"
#include "script/behaviours/Controllers.h"
#include "script/targets/TargetObject.h"
#include "shell/TextIds.h"
#include "ui/books/Book.h"
#include "ui/books/BookIndexSlot.h"
#include "ui/popups/PopupManager.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/clips/ClipData.h"
#include "views/Layers.h"

#include <gmock/gmock.h>
#include <map>

namespace zanderly::sample {
namespace {

// Starting in the constructor gives the tests of this fixture a freshly loaded game before their
// first line runs.
class BuildingJourney : public PanelTouches<Journey> {
protected:
    BuildingJourney() { start("grown"); }
};

TEST_F(BuildingJourney, AQueueIsFilledLengthenedAndCollectedAfterARestart) {
    touch("windmill");
    // A short drag that ends off the building must cost nothing: the wheat is still 12 a second
    // later.
    drag(screen::control("grind_flour"), {20, 20});
    wait(1s);
    EXPECT_EQ(stock("wheat"), 12) << "dropped beside the building";

    dragIn("grind_flour");
    EXPECT_EQ(server().last("macro_start")["initializer_id"], "grind_flour");
    touch("windmill");
    dragIn("grind_flour");
    touch("windmill");
    // Read just before the purchase, so that the difference of 4 is the price of the added slot
    // and nothing else.
    const double gems = stock("premium");
    press(screen::control("expand"));
    EXPECT_EQ(stock("premium"), gems - 4);
    dragIn("grind_flour");
    // Three batches at two wheat each: 12 - 6 = 6.
    EXPECT_EQ(stock("wheat"), 6);

    // The batches finish while the game is down, so this also covers the queue being saved and
    // caught up at the load.
    restart(60s);
    wait(1s);
    // One touch collects one batch. The panel staying shut afterwards shows that no touch went to
    // opening it.
    for (int sack = 0; sack < 3; ++sack)
        touch("windmill");
    EXPECT_EQ(stock("flour"), 13);
    EXPECT_FALSE(isPanelOpen());
}

TEST_F(BuildingJourney, AWaitIsBoostedAndThenSkippedForFree) {
    constexpr int kFreeSeconds = 70;
    // Changes the loaded content in place, so it must come before the wait it is meant for. The
    // bread then needs one boost_minute to come within the free span.
    G::cnt->getParameter("hasten_cost")[0][1].set(2, -kFreeSeconds);
    touch("bakery");
    dragIn("bake_bread");
    touch("bakery");
    press(screen::control("boosts"));
    press(screen::control("boost_minute"));
    EXPECT_EQ(stock("boost_minute"), 4);
    EXPECT_EQ(server().heard("hasten_boost").size(), 1U);

    // Asking for the point of a control that can't be touched throws, which is how the test sees
    // that the boost is no longer on offer.
    EXPECT_ANY_THROW(screen::pointOn(*screen::control("boost_minute"))) << "none is wasted on a free wait";
    press(screen::text("Finish"));
    EXPECT_EQ(server().heard("hasten").size(), 1U);
    EXPECT_FALSE(isPanelOpen());
    touch("bakery");
    EXPECT_EQ(stock("bread"), 1);
}

TEST_F(BuildingJourney, WhatCannotBePaidOpensTheMissingRequirements) {
    // One wheat is less than the two a batch takes. The refusal must open a popup, close the panel
    // and leave that one wheat in stock.
    G::property->setValue("wheat", 1);
    touch("windmill");
    dragIn("grind_flour");
    EXPECT_NE(currentPopup(), "");
    EXPECT_FALSE(isPanelOpen());
    EXPECT_EQ(stock("wheat"), 1);
}

TEST_F(BuildingJourney, ABarnIsBuiltInStagesAndUpgraded) {
    // The same caption is expected twice in a round, before the drop and a second after it, as the
    // number moves on when the stage is finished. The two waits add up to 11 seconds for one
    // stage.
    for (const std::string_view stage : {"Stage 2 of 3", "Stage 3 of 3"}) {
        touch("barn_site");
        EXPECT_TRUE(screen::shows(stage)) << "placing it was the first";
        dragIn("build_barn");
        wait(1s);
        touch("barn_site");
        EXPECT_TRUE(screen::shows(stage)) << "while it builds";
        wait(10s);
    }
    EXPECT_EQ(stock("plank"), 12);

    touch("barn_site");
    press(screen::control("upgrade"));
    dragIn("barn_loft");
    restart(61s);
    wait(1s);
    EXPECT_EQ(stock("storage"), 240);
}

/// The animations that stand in for the object over its own node, on the layer that also holds it while selected.
std::vector<std::string> looksOver(const world::WorldObject& object) {
    const std::string& clip = object.getClip()->clipData().name();
    std::vector<std::string> names;
    for (const Ref<vexlin::Node>& node : G::layers->move->children()) {
        // The object's own node may be on this layer while it is selected, and its clip would
        // match its own name.
        if (node == object.getNode())
            continue;
        for (const Ref<vexlin::Renderable>& renderable : node->renderables()) {
            if (const auto shown = renderable.as<vexlin::Clip>(); shown && shown->clipData().name() == clip)
                names.push_back(shown->animationName());
        }
    }
    return names;
}

/// Puts a controller in front that offers that upgrade.
void offerUpgrade(world::WorldObject& object, std::string_view upgrade) {
    // The controller is added to the live object and not to its content, so the offer is in force
    // for this object alone. Call it before touching the object whose panel should show the
    // upgrade.
    const auto upgrades =
        G::behaviours->controller("controller_upgrade")->createController(*make<script::TargetObject>(object));
    object.controllers->addController(*upgrades);
    upgrades->setData(Value::record({{"upgrades", Value::list({upgrade})}}));
}

TEST_F(BuildingJourney, TheUpgradeOfAFieldAtWorkPreviewsTheStageItHasReached) {
    // Both looks are rows of the animations table that pick a stage, which the clip itself has no animation for.
    const Value args = G::cnt->getData("object_constructions", "barn_loft")["args"];
    // Writing through args changes the loaded content itself, so both rows must be set before the
    // panel reads them for its preview.
    args[1].set(1, "grow_crop");
    args[2].set(1, "square_2");
    touch("field");
    // Sowing puts the field to work, which gives the preview a stage in progress to show in place
    // of the idle look.
    dragIn("sow_wheat");
    const Ref<world::WorldObject> field = object("field");
    offerUpgrade(*field, "barn_loft");

    touch("field");
    press(screen::control("upgrade"));
    EXPECT_FALSE(field->getNode()->isVisible());
    EXPECT_THAT(looksOver(*field), testing::ElementsAre("grow_2", "grow_3"))
        << "the present look past half of its wait over the finished upgrade";
    press(screen::control("close"));
    EXPECT_TRUE(field->getNode()->isVisible());
    EXPECT_THAT(looksOver(*field), testing::IsEmpty());
}

TEST_F(BuildingJourney, AnUpgradeWhoseLookIsMissingLeavesTheObjectInSight) {
    // One of the two looks is replaced here, where the test above replaced both. The one left over
    // asks for 'loft', which the field's clip lacks.
    G::cnt->getData("object_constructions", "barn_loft")["args"][2].set(1, "square_2");
    const Ref<world::WorldObject> field = object("field");
    offerUpgrade(*field, "barn_loft");

    touch("field");
    press(screen::control("upgrade"));
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("No animation 'loft'")));
    // The object may not be hidden for a preview that failed, or nothing would be left to see in
    // its place.
    EXPECT_TRUE(field->getNode()->isVisible());
    EXPECT_THAT(looksOver(*field), testing::IsEmpty());
}

TEST_F(BuildingJourney, EquipmentIsAddedExpiresAndIsBinned) {
    touch("beehive");
    press(screen::control("expand"));
    dragIn("feed_bees");
    touch("beehive");
    dragIn("light_smoker");
    touch("beehive");
    // 35 with the smoker at work and 10 once its time is over: 121 seconds take away its share of
    // 25.
    EXPECT_EQ(property("beehive", "bustle"), 35);
    wait(121s);
    EXPECT_EQ(property("beehive", "bustle"), 10);

    // What is left after the expiry is the equipment marked 3/6. Dragging it to the bin has to
    // take that mark away and reach the server as a macro of its own.
    EXPECT_TRUE(screen::shows("3/6"));
    drag(screen::control("equipment"), screen::pointOn(*screen::control("bin")));
    wait(1s);
    EXPECT_FALSE(screen::shows("3/6"));
    EXPECT_EQ(server().last("macro_start")["initializer_id"], "remove_equipment");
}

TEST_F(BuildingJourney, EachBoughtSlotKeepsTheEquipmentRowCentredBetweenTheBinAndTheButton) {
    // Where the first slot stands, by the number of slots; a half unit is cut toward zero.
    const std::map<int, double> firstSlotAt{{0, 95}, {1, -2}, {2, -99}, {3, -197}};
    // Looked up anew at each call, as the number grows with the purchases in the loop.
    const auto slots = [] {
        return object("beehive")->controller<behaviours::ControllerEquipment>()->getSlotsAmount();
    };
    touch("beehive");
    // Goes on until the expand button is gone. The assertion inside ends the loop if the button
    // should stay after the third purchase.
    for (int bought = 0; screen::has("expand"); ++bought) {
        ASSERT_LT(bought, 3);
        const double first = firstSlotAt.at(slots());
        // With 2 slots the first stands at -99, so the bin is expected at -267 and the button at
        // 267, mirrored about the middle.
        EXPECT_EQ(screen::control("bin")->x(), first - 168) << slots() << " slots";
        EXPECT_EQ(screen::control("expand")->x(), -first + 168) << slots() << " slots";
        press(screen::control("expand"));
    }
    ASSERT_EQ(slots(), 3);
    // Without the button there is nothing to mirror, but the bin keeps its distance: -197 - 168 =
    // -365.
    EXPECT_EQ(screen::control("bin")->x(), firstSlotAt.at(3) - 168);
}

TEST_F(BuildingJourney, APlotIsBought) {
    const double gold = stock("gold");
    touchSignOf("exp_10");
    press(screen::text("Unlock"));
    // The purchase is checked on both sides: the plot and the gold in the client, and the id in
    // the last buy the server heard.
    EXPECT_TRUE(G::expansions->isUnlocked("exp_10"));
    EXPECT_EQ(stock("gold"), gold - 400);
    EXPECT_EQ(server().last("buy")["id"], "exp_10");
    EXPECT_FALSE(isPanelOpen());
}

TEST_F(BuildingJourney, TheArrowsStepThroughTheGroupAndATapBesideItClosesThePanel) {
    // Taken before the panel opens, because closing it has to bring the camera back to this zoom.
    const double zoom = G::camera->currentZoom();
    touch("field");
    press(screen::control("next"));
    EXPECT_TRUE(isPanelOpen());
    // The panel must have moved to another object of the group, and stepping back must return it
    // to the field.
    EXPECT_FALSE(ui::IngameHud::isAtObject(*object("field")));
    press(screen::control("previous"));
    EXPECT_TRUE(ui::IngameHud::isAtObject(*object("field")));

    // On the land beside the panel.
    tap({1000, 300});
    wait(2s);
    EXPECT_FALSE(isPanelOpen());
    EXPECT_DOUBLE_EQ(G::camera->currentZoom(), zoom);
}

TEST_F(BuildingJourney, AReloadWithAPanelOpenIsHarmless) {
    const auto reloadWhileOpen = [this] {
        // Without an open panel the reload would prove nothing, so that is checked first.
        EXPECT_TRUE(isPanelOpen());
        reload();
        wait(1s);
        EXPECT_FALSE(isPanelOpen());
    };
    // Gives the bakery work, so its panel is reloaded in that state, beside those of a site, a
    // hive and a plot.
    perform("bakery", "bake_bread");
    for (const std::string_view building : {"bakery", "barn_site", "beehive"}) {
        touch(building);
        reloadWhileOpen();
    }
    touchSignOf("exp_10");
    reloadWhileOpen();
}

using NewPlayerJourney = PanelTouches<Shopping<Journey>>;

TEST_F(NewPlayerJourney, BuysBuildsProducesAndLevelsUpAndFindsItAllAgain) {
    startOnFreeLand("starter");
    // The rest can't run without both buildings, so a failed purchase ends the test here.
    ASSERT_TRUE(buy("sawmill", 42, 45));
    ASSERT_TRUE(buy("bakery", 45, 45));
    tapShopButton();
    const auto sawPlanks = [this] {
        touch("sawmill");
        dragIn("saw_planks");
        // The first touch opens the panel for the drag; the one after the wait collects the
        // planks.
        wait(46s);
        touch("sawmill");
    };
    sawPlanks();
    for (int stage = 0; stage < 2; ++stage) {
        touch("new_bakery");
        dragIn("build_workshop");
        wait(40s);
    }
    // The second round of planks is what brings the new player to the next level.
    sawPlanks();
    awaitPopup(ui::PopupEnum::LEVEL_UP_POPUP);

    restart();
    EXPECT_EQ(stock("level"), 2);
    EXPECT_EQ(stock("plank"), 2);
    // A bakery that offers bread is a finished one, so both stages of its construction have
    // survived the restart.
    EXPECT_THAT(offers("new_bakery"), testing::Contains("bake_bread"));
}

using PanelScreens = PanelTouches<ScreenJourney>;
// Runs the TEST_P cases below once for each screen of the set, so a step in them must work on
// narrow screens too.
INSTANTIATE_WIDE_SCREENS(PanelScreens);

TEST_P(PanelScreens, OfAWorkshop) {
    start("grown");
    touch("bakery");
    const Point pie = screen::pointOn(*screen::control("bake_pie"));
    // Held down without moving for a second, so the picture shows the panel while the pie is being
    // pressed.
    touchDown(pie);
    wait(1s);
    screenshot("panel-workshop");
    // Let go where it began: the corner of a narrow screen holds the map button, whose popup would close the panel.
    touchUp(pie);

    perform("bakery", "bake_bread");
    perform("bakery", "bake_pie");
    wait(1s);
    screenshot("panel-queue");
    press(screen::control("boosts"));
    screenshot("panel-boosts");
}

TEST_P(PanelScreens, OfABuildingSite) {
    start("grown");
    touch("barn_site");
    screenshot("panel-construction");
    dragIn("build_barn");
    touch("barn_site");
    screenshot("panel-time");
    // The restart skips the 11 seconds a stage takes. After the second stage the site offers its
    // upgrade instead of another stage.
    restart(11s);
    wait(1s);
    perform("barn_site", "build_barn");
    restart(11s);
    wait(1s);
    touch("barn_site");
    screenshot("panel-upgrade-offer");
    press(screen::control("upgrade"));
    screenshot("panel-upgrade");
}

TEST_P(PanelScreens, OfAHiveAndAPlot) {
    start("grown");
    perform("beehive", "light_smoker");
    touch("beehive");
    screenshot("panel-equipment");
    press(screen::control("modifiers"));
    EXPECT_TRUE(screen::shows("10%"));
    screenshot("panel-modifiers");
    touchSignOf("exp_10");
    // Each picture of the plot's panel, rather than the rectangle around them all, which reaches over the tabs' row.
    const Ref<vexlin::Node> panel = screen::text(TextIds::ROOM_TO_GROW)->node().parent();
    // Climbs from the picture towards the root. Reaching the panel means the picture belongs to
    // it; running out of parents leaves a null node, and the picture is skipped, as is one without
    // bounds.
    for (const Ref<gui::GUIImage>& picture : screen::all<gui::GUIImage>()) {
        Ref<vexlin::Node> node = picture->node().parent();
        while (node && node != panel)
            node = node->parent();
        const std::optional<Rect> place = picture->getBounds();
        if (!node || !place)
            continue;
        for (const Ref<ui::BookIndexSlot>& tab : screen::all<ui::BookIndexSlot>())
            EXPECT_FALSE(tab->getBounds()->intersects(*place)) << "the plot's box covers a book's tab";
    }
    screenshot("panel-expansion");
}

} // namespace
} // namespace zanderly::sample
