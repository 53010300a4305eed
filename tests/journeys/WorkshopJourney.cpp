#include "journeys/EconomyJourney.h"

#include "behaviours/economy/ControllerBuilding.h"
#include "behaviours/economy/ControllerProduction.h"
#include "behaviours/economy/equipment/ControllerEquipment.h"
#include "script/simulation/Simulation.h"

namespace zanderly::sample {
namespace {

using testing::ElementsAre;

using behaviours::ControllerProduction;
using behaviours::Equipment;
using WorkshopJourney = Journey;

std::string frontAnimation(Uid uid) {
    return object(uid).getData()["assets"][0]["animation"].toText();
}

Ref<behaviours::ControllerEquipment> hive() {
    return object(kBeehive).controller<behaviours::ControllerEquipment>();
}

TEST_F(WorkshopJourney, AQueueRunsOnAcrossARestartAndIsCollectedNewestFirst) {
    start("grown");
    EXPECT_THAT(offers(kWindmill), ElementsAre("grind_flour", "mix_feed", "collect"));
    perform(kWindmill, "grind_flour");
    settle();
    EXPECT_EQ(server().last("macro_start")["initializer_id"], "grind_flour");
    perform(kWindmill, "mix_feed");
    EXPECT_EQ(stock("wheat"), 9);

    run(kWindmill, R"([{"type": "action", "name": "start_production", "args": [["production_id", "grind_flour"]]},
                       {"type": "action", "name": "expand_queue"}])");
    EXPECT_THAT(property(kWindmill, "production_queue"), IsJson(R"(["grind_flour", "mix_feed"])")) << "it was full";

    restart(20s);
    wait(1s);
    EXPECT_EQ(object(kWindmill).controller<ControllerProduction>()->getQueueLength(), 2);
    EXPECT_THAT(property(kWindmill, "production_results"), IsJson(R"(["grind_flour"])"));
    EXPECT_EQ(G::macros->getScheduleForTarget(object(kWindmill).getUId())->getId(), "mix_feed");
    EXPECT_EQ(waitLength(kWindmill), 25U);

    wait(25s);
    perform(kWindmill, "collect");
    EXPECT_EQ(stock("feed"), 2);
    EXPECT_EQ(stock("flour"), 10);
    perform(kWindmill, "collect");
    EXPECT_EQ(stock("flour"), 11);
    EXPECT_EQ(offers(kWindmill).size(), 3U);
}

TEST_F(WorkshopJourney, AFullWarehouseLeavesTheHarvestOnTheField) {
    start();
    perform(kField, "sow_carrots");
    EXPECT_EQ(waitLength(kField), 27U) << "the scarecrow takes a tenth off";
    wait(30s);

    G::property->setValue("storage", 9);
    perform(kField, "collect");
    EXPECT_EQ(stock("carrot"), 0);
    G::property->setValue("storage", 10);
    perform(kField, "collect");
    EXPECT_EQ(stock("carrot"), 2);
}

TEST_F(WorkshopJourney, ASimulatedProductionYieldsItsGoodsAndChangesNothing) {
    start("grown");
    const auto bread = object(kBakery).getInterfaceDescriptor()->getAllInitializers().front();
    const script::Simulation simulation("productions", "bake_bread");
    simulation->init(bread->getDescriptor(), {object(kBakery).getUId().getTarget()}).execute();

    EXPECT_TRUE(simulation->getUris().hasUri({"properties", "add", "bread"}));
    EXPECT_EQ(stock("bread"), 0);
    EXPECT_TRUE(property(kBakery, "production_queue").empty());
}

TEST_F(WorkshopJourney, ABarnPassesItsStagesAndThenOffersItsUpgrades) {
    start("grown");
    EXPECT_THAT(offers(kBarn), ElementsAre("build_barn"));
    perform(kBarn, "build_barn");
    wait(11s);
    restart();
    EXPECT_EQ(frontAnimation(kBarn), "frame");

    perform(kBarn, "build_barn");
    wait(11s);
    EXPECT_EQ(object(kBarn).getData()["assets"].size(), 1U);
    EXPECT_FALSE(object(kBarn).controller<behaviours::ControllerBuilding>());
    EXPECT_FALSE(object(kBarn).properties->hasKey("building_step"));

    perform(kBarn, "barn_loft");
    restart(61s);
    wait(1s);
    EXPECT_EQ(frontAnimation(kBarn), "loft");
    EXPECT_EQ(stock("storage"), 240);
    EXPECT_THAT(offers(kBarn), ElementsAre("barn_wing"));
}

TEST_F(WorkshopJourney, TheFirstBuildingStepCoversTheObjectWithItsFirstStage) {
    start();
    run(kWindmill, R"([
        {"type": "action", "name": "create_controller",
         "args": [["controller_type", "controller_building"], ["construction_id", "build_workshop"]]},
        {"type": "action", "name": "building_step"}])");
    EXPECT_EQ(frontAnimation(kWindmill), "foundation");
    EXPECT_EQ(object(kWindmill).getData()["assets"].size(), 2U);
    EXPECT_THAT(offers(kWindmill), ElementsAre("build_workshop"));
}

TEST_F(WorkshopJourney, AToolIsToppedUpToItsLimitAndWearsOut) {
    start("grown");
    perform(kBeehive, "light_smoker");
    EXPECT_EQ(hive()->canBeAdded("feed_bees"), Equipment::EQUIPMENT_FULL);
    perform(kBeehive, "light_smoker");
    EXPECT_EQ(hive()->canBeAdded("light_smoker"), Equipment::EQUIPMENT_MAX_DURABILITY);

    perform(kBeehive, "fill_jar");
    restart(40s);
    wait(1s);
    EXPECT_EQ(hive()->getEquipped().at(0)->getLabel(), "5/6");
    perform(kBeehive, "collect");
    EXPECT_EQ(stock("honey"), 1);

    hive()->use(json::decode(R"([["smoker", 6], ["smoker", 5]])"));
    EXPECT_EQ(hive()->getEquipped().at(0)->getLabel(), "0/6") << "only the demand that it can meet is charged";
    hive()->removeUsed();
    EXPECT_TRUE(hive()->getEquipped().empty());
}

TEST_F(WorkshopJourney, ABoostActsOnceIsLengthenedAndEndsByTimeOrByHand) {
    start("grown");
    perform(kBeehive, "feed_bees");
    perform(kBeehive, "feed_bees");
    EXPECT_EQ(hive()->canBeAdded("feed_bees"), Equipment::EQUIPMENT_MAX_TIME);
    restart(200s);
    EXPECT_EQ(property(kBeehive, "bustle"), 35);
    EXPECT_FALSE(hive()->getEquipped().at(0)->isUsed());

    wait(45s);
    perform(kBeehive, "feed_bees");
    EXPECT_EQ(hive()->getEquipped().size(), 1U) << "the expired one left as the macro began";
    EXPECT_EQ(property(kBeehive, "bustle"), 35);

    run(kBeehive, R"([{"type": "action", "name": "remove_equipment", "args": [["slot_num", 7]]},
                      {"type": "action", "name": "remove_equipment", "args": [["slot_num", 0]]}])");
    EXPECT_TRUE(hive()->getEquipped().empty());
    EXPECT_EQ(property(kBeehive, "bustle"), 10);
}

} // namespace
} // namespace zanderly::sample
