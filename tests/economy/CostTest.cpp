/*
 * Checks prices, charges and the player's statistics. Packets turns any form of price into a
 * packet, which can report its raw cost, test whether it is affordable and charge the player.
 * CostUtil does the same work directly on raw price lists. Both draw on the properties that the
 * fixture sets: 15 gold and 1 wood.
 */
#include "economy/Statistics.h"
#include "economy/costs/CostUtil.h"
#include "economy/costs/Packets.h"
#include "support/RecordingScreens.h"
#include "support/ScriptTest.h"

namespace zanderly::economy {
namespace {

using testing::SizeIs;

class Costs : public ScriptTest {
protected:
    Costs() {
        startScripts(R"({"packets": [{"id": "p", "cost": [["gold", 5], ["wood", 1]]},
                                     {"id": "q", "cost": [["clay", 2], ["gold", 1]]}]})",
                     R"({"gold": 15, "wood": 1})");
        // Needs the content, so it comes after startScripts, although the member itself is made
        // earlier.
        packets->initialize();
    }

    Ref<IPacket> price(std::string_view cost, std::int32_t times = 1) { return packets->getPacket(parse(cost), times); }

    const Ref<Packets> packets = make<Packets>();
};

TEST_F(Costs, EveryFormOfPriceBecomesAPacket) {
    EXPECT_EQ(price(R"("p")"), price(R"(["p"])"));
    EXPECT_EQ(price(R"("p")", 3)->getType(), PacketTypes::MULTIPACKET);
    EXPECT_THAT(price(R"("p")", 3)->getRawCost(), IsJson(R"([["gold", 15], ["wood", 3]])"));
    // Costs of the same resource are merged in order of first appearance: gold is 5 + 1 + 5, wood
    // 1 + 1, clay 2.
    EXPECT_THAT(price(R"(["p", "q", "p"])")->getRawCost(), IsJson(R"([["gold", 11], ["wood", 2], ["clay", 2]])"));
    // Multiplying and merging must leave the shared packet p as it was.
    EXPECT_THAT(price(R"("p")")->getRawCost(), IsJson(R"([["gold", 5], ["wood", 1]])"));
    // The label keeps repeated entries apart and cuts 3.5 down to 3.
    EXPECT_EQ(price(R"([["gold", 3.5], ["gold", 1]])")->getLabel(), "%r{gold}3%r{gold}1");
    EXPECT_TRUE(price("[]")->canAfford());

    EXPECT_FALSE(price(R"(["p", "unknown"])"));
    EXPECT_FALSE(price("7"));
    EXPECT_THAT(takeContentErrors(), SizeIs(2));
}

TEST_F(Costs, AChargeTakesAllOrNothing) {
    const RecordingScreens& screens = recordScreens();
    int paid = 0;
    // Each entry alone is within the 15 gold, but together they need 20.
    price(R"([["gold", 10], ["gold", 10]])")->charge("", [&] { ++paid; });
    EXPECT_FALSE(CostUtil::checkAndCharge(parse(R"([["gold", 10], ["gold", 10]])"), ""));
    // The gold is there and the clay is not; the gold must stay untouched.
    EXPECT_FALSE(CostUtil::checkAndCharge(parse(R"([["gold", 1], ["clay", 1]])"), ""));
    EXPECT_EQ(paid, 0);
    EXPECT_THAT(screens.missing, SizeIs(3)) << "each refused charge tells the player what is missing";
    EXPECT_EQ(G::property->getValue("gold"), 15);

    // Leaves 10 gold and no wood. The next charge takes 5 + 5, and properties at zero vanish from
    // the raw state.
    price(R"("p")")->charge("", [&] { ++paid; });
    EXPECT_TRUE(CostUtil::checkAndCharge(parse(R"([["gold", 5], ["gold", 5]])"), ""));
    EXPECT_EQ(paid, 1);
    EXPECT_THAT(G::property->getRaw(), IsJson("{}"));
}

TEST_F(Costs, TheCountIsTwoAboveThePayments) {
    // 15 gold pays 4 three times, hence 5. The next list costs 2 + 3 per payment and its free wood
    // sets no limit, hence 5 again; 16 cannot be paid once, hence 2.
    EXPECT_EQ(CostUtil::canAffordListCount(parse(R"([["gold", 4]])")), 5U);
    EXPECT_EQ(CostUtil::canAffordListCount(parse(R"([["gold", 2], ["wood", 0], ["gold", 3]])")), 5U);
    EXPECT_EQ(CostUtil::canAffordListCount(parse(R"([["gold", 16]])")), 2U);
    EXPECT_GT(CostUtil::canAffordListCount(parse("[]")), 72U * 72U);
}

TEST_F(Costs, StatisticsStartFromThePlayerState) {
    G::playerState.set("statistics", parse(R"({"saved": [["fox", 1], ["fox", 4]]})"));
    const auto statistics = make<Statistics>();
    // Each step works on the result before it, so the order matters. The start is 4, from the
    // later of the two fox rows; increment and decrement ignore the 3. The unknown "double"
    // changes nothing and is the one content error.
    for (const auto& [method, expected] : {std::pair("add", 7),
                                           {"increment", 8},
                                           {"subtract", 5},
                                           {"max", 5},
                                           {"min", 3},
                                           {"decrement", 2},
                                           {"double", 2}}) {
        statistics->setValue("saved", "fox", method, 3);
        EXPECT_EQ(statistics->getValue("saved", "fox"), expected) << method;
    }
    EXPECT_THAT(takeContentErrors(), SizeIs(1));
    // Reading an absent statistic gives 0 and adds no entry to the raw state.
    EXPECT_EQ(statistics->getValue("bred", "fox"), 0);
    EXPECT_THAT(statistics->getRaw(), IsJson(R"({"saved": [["fox", 2]]})"));
}

} // namespace
} // namespace zanderly::economy
