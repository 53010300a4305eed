/*
 * Checks that a supply offer is picked by weight and that its random numbers are taken in a fixed
 * order. The pool comes from the content that the fixture loads. Each seeded test sets the
 * generator's seed first and compares it afterwards, so an extra, missing or reordered draw shows
 * up.
 */
#include "behaviours/economy/supply/SupplyCenterUtils.h"
#include "shell/ConcurrentRandom.h"
#include "support/ScriptTest.h"

namespace zanderly::behaviours {
namespace {

using shell::ConcurrentRandom;

class SupplyDrawTest : public ScriptTest {
protected:
    SupplyDrawTest() {
        startScripts(R"({"supply_center_items": [
            {"id": "a", "weight": 5, "amount": [2, 5], "regular_cost": [["gold", 7], ["wood", 100]]},
            {"id": "locked", "weight": 9, "lock": [{"type": "player_has", "param": ["gold", 1]}]},
            {"id": "b", "weight": 3, "amount": [4], "regular_cost": []},
            {"id": "never", "weight": 0}]})");
    }
};

TEST_F(SupplyDrawTest, PicksByWeightAndClampsAnOvershoot) {
    // The sum is 5 + 3: the locked item is left out because the player has no gold, and a weight
    // of 0 adds nothing. Weights 1 to 5 give a, 6 to 8 give b, and 9 falls back on b.
    SupplyCenterDrawData pool;
    EXPECT_EQ(pool.getWeightsSum(), 8);
    for (const auto& [weight, id] : {std::pair{1, "a"}, {5, "a"}, {6, "b"}, {8, "b"}, {9, "b"}})
        EXPECT_EQ(pool.getItemByWeight(weight)["id"], id) << weight;
}

TEST_F(SupplyDrawTest, DrawsWeightAmountAndPricesInTheServersOrder) {
    SupplyCenterDrawData pool;
    // Takes b out of the pool, so that the weight below is drawn from 1 to 5.
    pool.getItemByWeight(8, true);
    const Value modifier = parse("[0.8, 1.2]");

    ConcurrentRandom::setSeed(42);
    ConcurrentRandom::nextIntRange(1, 5);
    const int amount = ConcurrentRandom::nextIntRange(2, 5);
    // For an amount of 3 the price is 21 before the modifier, so the bounds are 16 (16.8 down) and
    // 26 (25.2 up).
    const int gold = ConcurrentRandom::nextIntRange(std::floor(7 * amount * 0.8), std::ceil(7 * amount * 1.2));
    const int wood = ConcurrentRandom::nextIntRange(80 * amount, 120 * amount);
    const std::int32_t seedAfter = ConcurrentRandom::seed();

    ConcurrentRandom::setSeed(42);
    const SupplyCenterItem offer = SupplyCenterUtils::drawItem(pool, false, 0, false, modifier).value();
    EXPECT_EQ(offer.getAmount(), amount);
    EXPECT_EQ(offer.getCost()[0][1], gold);
    EXPECT_EQ(offer.getCost()[1][1], wood);
    EXPECT_EQ(ConcurrentRandom::seed(), seedAfter);

    EXPECT_FALSE(SupplyCenterUtils::drawItem(pool, false, 1, false, modifier)) << "the pool is exhausted";
}

TEST_F(SupplyDrawTest, AFixedAmountIsNotDrawnAndNothingIsFree) {
    ConcurrentRandom::setSeed(42);
    EXPECT_EQ(SupplyCenterUtils::drawItemAmount(parse("[4]")), 4);
    EXPECT_EQ(ConcurrentRandom::seed(), 42);
    // The modifier leaves gold between 0 and 1 and wood at 0, yet both prices end as 1.
    EXPECT_THAT(SupplyCenterUtils::drawItemCost(parse(R"([["gold", 1], ["wood", 0]])"), parse("[0.5, 0.9]"), 1),
                IsJson(R"([["gold", 1], ["wood", 1]])"));
}

} // namespace
} // namespace zanderly::behaviours
