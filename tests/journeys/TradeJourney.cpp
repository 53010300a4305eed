/*
 * Plays the market and the collector through named actions on the sample village, then checks
 * stock, stored offers, rest times and tiers. The market and its trader are two controllers on one
 * object, and the helpers look them up afresh on each call, so an expression stays usable after a
 * restart has rebuilt the village. Random draws are pinned by setting the shared seed just before
 * an action. Expected stock is worked out before the purchase, because the offer it is read from
 * changes with the sale.
 */
#include "journeys/EconomyJourney.h"

#include "behaviours/economy/ControllerCollection.h"
#include "behaviours/economy/supply/ControllerSupplyCenter.h"
#include "behaviours/economy/supply/ControllerSupplyTrader.h"
#include "economy/Statistics.h"
#include "shell/ConcurrentRandom.h"
#include "shell/TimeManager.h"

namespace zanderly::sample {
namespace {

using testing::ElementsAre;

using shell::ConcurrentRandom;
using TradeJourney = Journey;

Ref<behaviours::ControllerSupplyCenter> market() {
    return Journey::object("market")->controller<behaviours::ControllerSupplyCenter>();
}

Ref<behaviours::ControllerSupplyTrader> trader() {
    return Journey::object("market")->controller<behaviours::ControllerSupplyTrader>();
}

// Encodes the whole stored list as text, so one string comparison covers each field of the offers
// as well as their order.
std::string marketOffers() {
    return json::encode(market()->getStoredData()["items"]);
}

std::string traderOffers(std::string_view item) {
    const Value offers = Value::list();
    for (const behaviours::SupplyCenterItem& offer : trader()->getTraderItems(item))
        offers.push(offer.getRaw());
    return json::encode(offers);
}

TEST_F(TradeJourney, OffersRepeatFromASeedAreSoldOnceAndSurviveARestart) {
    start("grown");
    EXPECT_THAT(offers("market"),
                ElementsAre("buy_item", "add_slot", "redraw_items", "hire_trader", "buy_trader_item", "hasten_trader"));
    // The draw after this seed is the reference. The second redraw goes on from wherever the seed
    // then stands and must differ; setting 7 again must bring the first list back.
    ConcurrentRandom::setSeed(7);
    perform("market", "redraw_items");
    const std::string first = marketOffers();
    perform("market", "redraw_items");
    EXPECT_NE(marketOffers(), first);
    ConcurrentRandom::setSeed(7);
    perform("market", "redraw_items");
    EXPECT_EQ(marketOffers(), first);

    const std::string goods = market()->getDrawnItems().at(2)->getId().toText();
    // Holds the stock plus one purchase. Of the three that follow, the repeat on index 2 finds a
    // sold offer and index 9 finds none, so neither may add goods.
    const double expected = stock(goods) + market()->getDrawnItems().at(2)->getAmount();
    perform("market", "buy_item", R"([["item_index", 2]])");
    perform("market", "buy_item", R"([["item_index", 2]])");
    perform("market", "buy_item", R"([["item_index", 9]])");
    EXPECT_EQ(stock(goods), expected);

    perform("market", "add_slot");
    const std::string stored = marketOffers();
    restart();
    EXPECT_EQ(marketOffers(), stored);
    EXPECT_TRUE(market()->getDrawnItems().at(2)->getCost().isNull());
    // Index 4 is the slot that was just added, and its own index must still match its place after
    // loading.
    EXPECT_EQ(market()->getDrawnItems().at(4)->getIndex(), 4);
}

TEST_F(TradeJourney, TheTraderKeepsHisOffersUntilASaleAndThenRests) {
    start("grown");
    perform("market", "hire_trader", R"([["hire_duration", 86400]])");
    EXPECT_EQ(waitLength("market"), 86400U);

    // Listing the trader's offers must leave the shared seed alone, or merely looking at them
    // would shift later draws elsewhere.
    const std::int32_t sharedSeed = ConcurrentRandom::seed();
    const std::string before = traderOffers("wheat");
    EXPECT_EQ(ConcurrentRandom::seed(), sharedSeed);
    restart();
    EXPECT_EQ(traderOffers("wheat"), before);

    const double expected = stock("wheat") + trader()->getTraderItems("wheat").at(1).getAmount();
    perform("market", "buy_trader_item", R"([["offer_index", 1]])");
    perform("market", "buy_trader_item", R"([["offer_index", 1]])");
    EXPECT_EQ(stock("wheat"), expected) << "the second had no offers before it";
    EXPECT_NE(traderOffers("wheat"), before);
    EXPECT_EQ(trader()->getTraderFinishRestTime(), G::timeMgr->getCurrentTime() + 300);

    perform("market", "hasten_trader");
    // Hastening puts the end of the rest one second into the past instead of clearing it, so the
    // rest counts as over at once.
    EXPECT_EQ(trader()->getTraderFinishRestTime(), G::timeMgr->getCurrentTime() - 1);
    EXPECT_EQ(waitLength("market"), 86400U) << "he is still hired";
}

TEST_F(TradeJourney, EachExchangeOfACollectionPaysByItsTier) {
    start("grown");
    const double gold = stock("gold");
    for (int exchange = 0; exchange < 2; ++exchange) {
        perform("collector", "autumn_walk");
        restart(21s);
        wait(1s);
        perform("collector", "collect");
    }
    // The first exchange pays 250 and the second 350, so the gold rises by 600 in all.
    EXPECT_EQ(stock("gold"), gold + 250 + 350);
    EXPECT_EQ(stock("acorn"), 0);

    EXPECT_EQ(behaviours::ControllerCollection::getCurrentTier("autumn_walk"), 1U);
    // Raises the exchange count directly, which lifts the tier from 1 to 2 without playing a
    // hundred more rounds.
    G::statistics->setValue("collections_exchanged", "autumn_walk", "add", 100);
    EXPECT_EQ(behaviours::ControllerCollection::getCurrentTier("autumn_walk"), 2U);
}

} // namespace
} // namespace zanderly::sample
