/*
 * Plays production, storage, construction, tools and boosts through the shared Journey fixture. A
 * test calls start(), acts through perform() or run(), and reads the result back from stock,
 * properties, offers or controllers. State carries over from step to step, so expectations depend
 * on the order of the steps and on the waits before them.
 */
#include "journeys/EconomyJourney.h"

#include "behaviours/economy/ControllerBuilding.h"
#include "behaviours/economy/ControllerProduction.h"
#include "behaviours/economy/equipment/ControllerEquipment.h"
#include "link/Content.h"
#include "script/simulation/Simulation.h"
#include "shell/T.h"

namespace zanderly::sample {
namespace {

using testing::ElementsAre;

using behaviours::ControllerProduction;
using behaviours::Equipment;
using WorkshopJourney = Journey;

// Index 0 is the front asset, so a stage laid over an object is what comes back.
std::string frontAnimation(std::string_view name) {
    return Journey::object(name)->getData()["assets"][0]["animation"].toText();
}

Ref<behaviours::ControllerEquipment> hive() {
    return Journey::object("beehive")->controller<behaviours::ControllerEquipment>();
}

TEST_F(WorkshopJourney, AQueueRunsOnAcrossARestartAndIsCollectedNewestFirst) {
    start("grown");
    const double feed = stock("feed");
    EXPECT_THAT(offers("windmill"), ElementsAre("grind_flour", "mix_feed", "collect"));
    perform("windmill", "grind_flour");
    settle();
    EXPECT_EQ(server().last("macro_start")["initializer_id"], "grind_flour");
    perform("windmill", "mix_feed");
    EXPECT_EQ(stock("wheat"), 9);

    // Both places are taken, so start_production adds nothing; with expand_queue first there would
    // be room for a third entry.
    run("windmill", R"([{"type": "action", "name": "start_production", "args": [["production_id", "grind_flour"]]},
                       {"type": "action", "name": "expand_queue"}])");
    EXPECT_THAT(property("windmill", "production_queue"), IsJson(R"(["grind_flour", "mix_feed"])")) << "it was full";

    restart(20s);
    wait(1s);
    EXPECT_EQ(object("windmill")->controller<ControllerProduction>()->getQueueLength(), 2);
    EXPECT_THAT(property("windmill", "production_results"), IsJson(R"(["grind_flour"])"));
    EXPECT_EQ(G::macros->getScheduleForTarget(object("windmill")->getUId())->getId(), "mix_feed");
    EXPECT_EQ(waitLength("windmill"), 25U);

    // The batch finished last comes out first: 2 feed now, with flour still at 10, and the flour
    // on the next collect.
    wait(25s);
    perform("windmill", "collect");
    EXPECT_EQ(stock("feed"), feed + 2);
    EXPECT_EQ(stock("flour"), 10);
    perform("windmill", "collect");
    EXPECT_EQ(stock("flour"), 11);
    EXPECT_EQ(offers("windmill").size(), 3U);
}

TEST_F(WorkshopJourney, AFullWarehouseLeavesTheHarvestOnTheField) {
    start();
    perform("field", "sow_carrots");
    EXPECT_EQ(waitLength("field"), 27U) << "the scarecrow takes a tenth off";
    wait(30s);

    G::property->deleteKey("feed");
    // At 9 the harvest doesn't fit and stays on the field; the same harvest gives its 2 carrots
    // once storage is 10.
    G::property->setValue("storage", 9);
    perform("field", "collect");
    EXPECT_EQ(stock("carrot"), 0);
    G::property->setValue("storage", 10);
    perform("field", "collect");
    EXPECT_EQ(stock("carrot"), 2);
}

TEST_F(WorkshopJourney, ASimulatedProductionYieldsItsGoodsAndChangesNothing) {
    start("grown");
    const auto bread = object("bakery")->getInterfaceDescriptor()->getAllInitializers().front();
    // The simulation records what the script would change, here properties/add/bread, while the
    // real stock and queue stay untouched.
    const script::Simulation simulation("productions", "bake_bread");
    simulation->init(bread->getDescriptor(), {object("bakery")->getUId().getTarget()}).execute();

    EXPECT_TRUE(simulation->getUris().hasUri({"properties", "add", "bread"}));
    EXPECT_EQ(stock("bread"), 0);
    EXPECT_TRUE(property("bakery", "production_queue").empty());
}

TEST_F(WorkshopJourney, ABarnPassesItsStagesAndThenOffersItsUpgrades) {
    start("grown");
    EXPECT_THAT(offers("barn_site"), ElementsAre("build_barn"));
    perform("barn_site", "build_barn");
    wait(11s);
    restart();
    EXPECT_EQ(frontAnimation("barn_site"), "frame");

    perform("barn_site", "build_barn");
    wait(11s);
    // The last stage leaves a single asset, and the building controller and building_step go once
    // the work is done.
    EXPECT_EQ(object("barn_site")->getData()["assets"].size(), 1U);
    EXPECT_FALSE(object("barn_site")->controller<behaviours::ControllerBuilding>());
    EXPECT_FALSE(object("barn_site")->properties->hasKey("building_step"));

    perform("barn_site", "barn_loft");
    restart(61s);
    wait(1s);
    EXPECT_EQ(frontAnimation("barn_site"), "loft");
    EXPECT_EQ(stock("storage"), 240);
    EXPECT_THAT(offers("barn_site"), ElementsAre("barn_wing"));
}

TEST_F(WorkshopJourney, TheFirstBuildingStepCoversTheObjectWithItsFirstStage) {
    start();
    run("windmill", R"([
        {"type": "action", "name": "create_controller",
         "args": [["controller_type", "controller_building"], ["construction_id", "build_workshop"]]},
        {"type": "action", "name": "building_step"}])");
    EXPECT_EQ(frontAnimation("windmill"), "foundation");
    // The stage goes in at index 0 and the windmill's own asset stays behind it, hence 2.
    EXPECT_EQ(object("windmill")->getData()["assets"].size(), 2U);
    EXPECT_THAT(offers("windmill"), ElementsAre("build_workshop"));
}

TEST_F(WorkshopJourney, AToolIsToppedUpToItsLimitAndWearsOut) {
    start("grown");
    perform("beehive", "light_smoker");
    // The smoker takes the only free slot, so a boost is refused, yet a second light_smoker tops
    // up the tool already there.
    EXPECT_EQ(hive()->canBeAdded("feed_bees"), Equipment::EQUIPMENT_FULL);
    perform("beehive", "light_smoker");
    EXPECT_EQ(hive()->canBeAdded("light_smoker"), Equipment::EQUIPMENT_MAX_DURABILITY);

    perform("beehive", "fill_jar");
    restart(40s);
    wait(1s);
    EXPECT_EQ(hive()->getEquipped().at(0)->getLabel(), "5/6");
    perform("beehive", "collect");
    EXPECT_EQ(stock("honey"), 1);

    // 5 uses are left. The demand for 6 can't be met and is passed over; the one for 5 is charged
    // and gives 0/6, and the spent tool keeps its slot until removeUsed().
    hive()->use(json::decode(R"([["smoker", 6], ["smoker", 5]])"));
    EXPECT_EQ(hive()->getEquipped().at(0)->getLabel(), "0/6") << "only the demand that it can meet is charged";
    hive()->removeUsed();
    EXPECT_TRUE(hive()->getEquipped().empty());
}

TEST_F(WorkshopJourney, ABoostActsOnceIsLengthenedAndEndsByTimeOrByHand) {
    start("grown");
    perform("beehive", "feed_bees");
    perform("beehive", "feed_bees");
    EXPECT_EQ(hive()->canBeAdded("feed_bees"), Equipment::EQUIPMENT_MAX_TIME);
    restart(200s);
    // bustle is 10 unboosted and the boost's script adds 25. The second feeding only lengthened
    // the time, so this is 35 and not 60.
    EXPECT_EQ(property("beehive", "bustle"), 35);
    EXPECT_FALSE(hive()->getEquipped().at(0)->isUsed());

    wait(45s);
    perform("beehive", "feed_bees");
    EXPECT_EQ(hive()->getEquipped().size(), 1U) << "the expired one left as the macro began";
    EXPECT_EQ(property("beehive", "bustle"), 35);

    // Nothing sits in slot 7, and that action doesn't stop the next, which empties slot 0 and
    // takes the 25 off again.
    run("beehive", R"([{"type": "action", "name": "remove_equipment", "args": [["slot_num", 7]]},
                      {"type": "action", "name": "remove_equipment", "args": [["slot_num", 0]]}])");
    EXPECT_TRUE(hive()->getEquipped().empty());
    EXPECT_EQ(property("beehive", "bustle"), 10);
}

TEST_F(WorkshopJourney, ABoostWithoutALongestTimeTakesASlotEachTime) {
    start("grown");
    perform("beehive", "feed_bees");
    // Null and the text "undefined" both mean no longest time, so the check ends at the full slots
    // instead of EQUIPMENT_MAX_TIME.
    for (const Value& absent : {Value(), Value("undefined")}) {
        G::cnt->getData(T::EQUIPMENT_BOOSTS, "sugar_water").set("max_duration", absent);
        EXPECT_EQ(hive()->canBeAdded("feed_bees"), Equipment::EQUIPMENT_FULL);
    }
    // add() isn't held back by that answer: it takes a second slot, and bustle becomes 10 + 25 +
    // 25 = 60.
    hive()->add("feed_bees");
    EXPECT_EQ(hive()->getEquipped().size(), 2U);
    EXPECT_EQ(property("beehive", "bustle"), 60) << "each ran its own script";
}

} // namespace
} // namespace zanderly::sample
