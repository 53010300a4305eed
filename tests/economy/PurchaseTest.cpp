/*
 * Drives the purchase manager through a scripted store extension: a test charges a packet, plays
 * the store's status events and checks which calls went back to the store and which callbacks ran.
 * One purchase is with the store at a time; further products wait in a queue until the head is
 * finished, removed, denied or rejected. Several tests therefore end by charging another packet,
 * because a new purchase call proves that the queue is free again. Products must be described by
 * the store before their packets can be bought, so most tests begin with describe().
 */
#include "economy/daily/DailyRewardChain.h"
#include "economy/daily/DailyRewardChainsManager.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/IAPPacket.h"
#include "economy/purchases/PriceFormatter.h"
#include "economy/purchases/StoreId.h"
#include "extensions/PlayPayment.h"
#include "shell/Application.h"
#include "shell/G.h"
#include "support/ScriptTest.h"

namespace zanderly::economy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace Store = extensions::PlayPayment;

// The rows set up the special cases. The product id Gems_Small differs in case from the ids in the
// events, unsold has no shop item, copy_pack repeats the product of small_pack, and coin_pack is
// priced in premium instead of a store product. The chain week_pack shares its id with the shop
// item that starts it.
constexpr std::string_view kTables = R"({
    "iap_packets": [{"id": "gems_small", "googleplay_product_id": "Gems_Small"},
                    {"id": "gems_big", "googleplay_product_id": "gems_big"},
                    {"id": "unsold", "googleplay_product_id": "unsold"},
                    {"id": "week", "googleplay_product_id": "week"}],
    "daily_reward_chains": [{"id": "week_pack", "type": "daily_premium", "milestone_steps": 7,
                             "rewards": [["premium", 5], ["premium", 5]]}],
    "iap_shop_objects": [{"id": "small_pack", "packet": "gems_small", "gratification": 0, "rewards": []},
                         {"id": "big_pack", "packet": "gems_big", "gratification": 0, "rewards": []},
                         {"id": "copy_pack", "packet": "gems_small", "gratification": 1, "rewards": []},
                         {"id": "coin_pack", "packet": [["premium", 5]], "gratification": 1, "rewards": []},
                         {"id": "week_pack", "packet": "week", "gratification": 2, "rewards": []}]})";

/// The manager against a store whose events the test plays.
class Purchases : public ScriptTest {
protected:
    Purchases() {
        store = installExtension(Store::kIdentifier);
        // Every product reads with the same price, so a test cannot tell products apart by their
        // label.
        store->handle("read", [](const Value&) { return Value::record({{"price", "$0.99"}}); });
        startScripts(kTables);
        // The village stands, as it does when the player can buy.
        G::main->isLoadingBarCompleted = true;
        G::iapMgr = make<IAPManager>();
        // Taking the errors also clears them, so each test counts only its own.
        EXPECT_THAT(takeContentErrors(), SizeIs(1)); // the second item of one product
    }

    static std::string full(std::string_view id) { return StoreId::prefix() + std::string(id); }

    // The level comes first here, while sendStatus takes the code first. settle() then lets the
    // manager handle the event before the test goes on.
    void status(std::string_view level, std::string code) {
        store->sendStatus(std::move(code), std::string(level));
        settle();
    }

    /// Describes the products, so that their packets sell through the store.
    void describe() {
        // "unsold" is left out, as no shop item offers it.
        status(Store::PRODUCT_INFO_SUCCESS, full("gems_small"));
        status(Store::PRODUCT_INFO_SUCCESS, full("gems_big"));
        status(Store::PRODUCT_INFO_SUCCESS, full("week"));
    }

    // The id must belong to a product that a shop item sells. For others, such as "unsold", the
    // lookup gives null, which must not be dereferenced.
    IAPPacket& packet(std::string_view id) { return *G::iapMgr->getIAPPacket(Value(id)); }
    // Lists the purchases in the order they were sent, including those that have ended since, so
    // expected lists grow over a test.
    std::vector<std::string> purchased() const {
        std::vector<std::string> ids;
        for (const auto& call : store->calls)
            if (call.function == "purchase")
                ids.push_back(call.arguments[0].toText());
        return ids;
    }

    Ref<ScriptedExtension> store;
};

TEST_F(Purchases, StoreIdsIgnoreThePrefixAndTheCase) {
    for (const std::string written :
         {std::string("gems_small"), std::string("GEMS_small"), full("Gems_Small"), text::toUpper(full("gems_small"))})
        EXPECT_EQ(StoreId(written).shortId(), "gems_small") << written;
    EXPECT_EQ(StoreId("gems").fullId(), full("gems"));

    const CurrencyTextureSupportedSymbolsFormatter formatter("i-default");
    EXPECT_EQ(formatter.format(4.99, "EUR", "€"), "€4.99");
    // "Fr." is not among the supported symbols, so the currency code follows the amount instead.
    EXPECT_EQ(formatter.format(4.99, "CHF", "Fr."), "4.99 CHF");
    EXPECT_EQ(formatter.format(5, "USD", "$"), "$5");
}

TEST_F(Purchases, TheCatalogueHoldsEachSoldProductOnce) {
    // The first shop item of a product keeps it; copy_pack is the one reported in the constructor.
    EXPECT_EQ(packet("gems_small").itemId(), "small_pack");
    EXPECT_FALSE(G::iapMgr->getIAPPacket(Value("unsold")));
    EXPECT_FALSE(G::iapMgr->getIAPPacket(parse(R"([["premium", 5]])")));
    G::iapMgr->requestProductInfo();
    // The request covers the whole packet table in its order, even the unsold product, and the ids
    // go out in lower case.
    EXPECT_THAT(store->lastArguments("request")[0],
                IsJson(json::encode(
                    Value::listOf(std::vector{full("gems_small"), full("gems_big"), full("unsold"), full("week")}))));

    // The label stays empty until the store has described the product; only then is the price
    // read.
    EXPECT_EQ(packet("gems_small").getLabel(), "");
    describe();
    EXPECT_EQ(packet("gems_small").getLabel(), "$0.99");
    EXPECT_THAT(packet("gems_small").getStoreData(), IsJson(R"({"price": "$0.99", "priceText": "$0.99",
                                                                 "item_id": "gems_small"})"));
}

TEST_F(Purchases, AnUndescribedPacketOffersAnAccountAndBuysNothing) {
    int paid = 0;
    // Without a description no purchase is sent. The player gets a dialog instead, and the
    // callback does not run.
    packet("gems_small").charge("", [&] { ++paid; });
    settle();
    EXPECT_THAT(purchased(), IsEmpty());
    EXPECT_EQ(deviceExtension->count("dialogBox"), 1U);
    EXPECT_EQ(paid, 0);
    EXPECT_THAT(takeContentErrors(), SizeIs(4)); // no texts here
}

TEST_F(Purchases, OnePurchaseAtATimeAndRequestsOfAQueuedProductMerge) {
    describe();
    std::vector<std::string> done;
    packet("gems_small").charge("", [&] { done.push_back("first"); });
    // This product is already queued, so the request adds neither a second purchase nor its
    // callback: "second" never shows up in done.
    packet("gems_small").charge("", [&] { done.push_back("second"); });
    packet("gems_big").charge("", [&] { done.push_back("big"); });
    EXPECT_THAT(purchased(), ElementsAre(full("gems_small")));

    // The code carries the product id and the receipt, parted by "#". The receipt alone does not
    // end the purchase; the finished event after it does, and that sends the waiting gems_big.
    status(Store::TRANSACTION_STATE_PURCHASED, full("gems_small") + "#cmVjZWlwdA==");
    status(Store::VERIFIED_TRANSACTION_FINISHED, full("gems_small") + "#order");
    EXPECT_THAT(done, ElementsAre("first"));
    EXPECT_THAT(purchased(), ElementsAre(full("gems_small"), full("gems_big")));

    // A removed transaction frees the head as well, so gems_small can be bought again as the third
    // purchase.
    status(Store::TRANSACTION_REMOVED, full("gems_big"));
    packet("gems_small").charge("", [] {});
    EXPECT_THAT(purchased(), SizeIs(3));
}

TEST_F(Purchases, ARejectedReceiptEndsThePurchase) {
    describe();
    int paid = 0;
    packet("gems_small").charge("", [&] { ++paid; });
    status(Store::TRANSACTION_STATE_PURCHASED, full("gems_small") + "#cmVjZWlwdA==");
    G::iapMgr->didNotVerifyReceipt("iap_shop_objects", "small_pack");
    // The second argument is true for a rejected receipt and false for a verified one.
    EXPECT_THAT(store->lastArguments("consume"), IsJson(json::encode(Value::list({full("gems_small"), true}))));
    settle();
    EXPECT_EQ(paid, 0);

    packet("gems_small").charge("", [&] { ++paid; });
    EXPECT_THAT(purchased(), SizeIs(2));
}

TEST_F(Purchases, TheLogNeverHoldsAReceipt) {
    describe();
    packet("gems_small").charge("", {});
    status(Store::TRANSACTION_STATE_PURCHASED, full("gems_small") + "#c2VjcmV0UmVjZWlwdA==");
    const std::vector<std::string> traced = std::exchange(system.traced, {});
    // Shows that the event was logged at all; on an empty log the check below would pass without
    // proving anything.
    EXPECT_THAT(traced, testing::Contains(testing::HasSubstr("gems_small")));
    // The padding is left off the search text, so a receipt logged without it would be found too.
    EXPECT_THAT(traced, testing::Each(testing::Not(testing::HasSubstr("c2VjcmV0UmVjZWlwdA"))));
}

TEST_F(Purchases, VerdictsForItemsWithoutStoreProductAreReportedAndIgnored) {
    describe();
    // Three ways to name no store product: an item with a premium price, an unknown item and a
    // wrong table. Each gives one content error and consumes nothing.
    G::iapMgr->didVerifyReceipt("t1", "iap_shop_objects", "coin_pack");
    G::iapMgr->didNotVerifyReceipt("iap_shop_objects", "nothing");
    G::iapMgr->didVerifyReceipt("t2", "packets", "small_pack");
    EXPECT_EQ(store->count("consume"), 0U);
    EXPECT_THAT(takeContentErrors(), SizeIs(3));

    // No purchase is under way here, yet a verdict for a real product still consumes it.
    G::iapMgr->didVerifyReceipt("t3", "iap_shop_objects", "small_pack");
    EXPECT_THAT(store->lastArguments("consume"), IsJson(json::encode(Value::list({full("gems_small"), false}))));
}

TEST_F(Purchases, BadStoreEventsCostNothing) {
    describe();
    int paid = 0;
    packet("gems_small").charge("", [&] { ++paid; });
    // A purchase without receipt cannot be verified; the store keeps it for the next start.
    status(Store::TRANSACTION_STATE_PURCHASED, full("gems_small"));
    EXPECT_THAT(takeContentErrors(), SizeIs(1));
    EXPECT_EQ(store->count("consume"), 0U);
    // Events for unknown products and unknown levels must neither run the callback nor block the
    // queue, as the purchase of gems_big then shows.
    status(Store::VERIFIED_TRANSACTION_FINISHED, full("unknown") + "#order");
    status(Store::PRODUCT_INFO_SUCCESS, full("unknown"));
    status("SOMETHING_NEW", "");

    packet("gems_big").charge("", [&] { ++paid; });
    EXPECT_THAT(purchased(), ElementsAre(full("gems_small"), full("gems_big")));
    // A receipt for an unknown product is consumed with the same flag as a rejected one.
    status(Store::TRANSACTION_STATE_PURCHASED, full("unknown") + "#cmVjZWlwdA==");
    EXPECT_THAT(store->lastArguments("consume"), IsJson(json::encode(Value::list({full("unknown"), true}))));
    EXPECT_EQ(paid, 0);
}

TEST_F(Purchases, ACompletionThatIsNotTheHeadStillDelivers) {
    describe();
    int paid = 0;
    packet("gems_big").charge("", [&] { ++paid; });
    // gems_small was never charged in this test. Its completion must leave gems_big at the head,
    // with the callback still waiting for its own event.
    status(Store::VERIFIED_TRANSACTION_FINISHED, full("gems_small") + "#order");
    EXPECT_EQ(store->count("purchase"), 1U);
    EXPECT_EQ(paid, 0);
    status(Store::VERIFIED_TRANSACTION_FINISHED, full("gems_big") + "#order");
    EXPECT_EQ(paid, 1);
}

TEST_F(Purchases, ADailyPackStartsItsChainOnceAndAChainThatRunsIsAContentError) {
    describe();
    int paid = 0;
    packet("week").charge("", [&] { ++paid; });
    status(Store::VERIFIED_TRANSACTION_FINISHED, full("week") + "#order");
    // The chain is looked up by its type, not by the id of the pack.
    EXPECT_TRUE(G::dailyRewardChainsMgr->getChain("daily_premium"));
    EXPECT_EQ(paid, 1);

    // Bought again while it runs: the chain stays, and the purchase still ends.
    packet("week").charge("", [&] { ++paid; });
    status(Store::VERIFIED_TRANSACTION_FINISHED, full("week") + "#order");
    EXPECT_THAT(takeContentErrors(), SizeIs(1));
    EXPECT_EQ(paid, 2);
    packet("gems_big").charge("", {});
    EXPECT_THAT(purchased(), ElementsAre(full("week"), full("week"), full("gems_big")));
}

TEST_F(Purchases, ADenialRunsTheHeadsCallbackAndFrees) {
    describe();
    int denied = 0;
    // The last argument is the callback for a denial; the one before it is left empty.
    G::iapMgr->showPurchaseDialog(packet("gems_small"), "iap_shop_objects", "small_pack", {}, [&] { ++denied; });
    status(Store::DENIED, full("gems_small"));
    EXPECT_EQ(denied, 1);
    packet("gems_big").charge("", {});
    EXPECT_THAT(purchased(), ElementsAre(full("gems_small"), full("gems_big")));
}

TEST_F(Purchases, APurchaseUnderWayOutlivesTheManager) {
    describe();
    int paid = 0;
    packet("gems_small").charge("", [&] { ++paid; });
    // The queue and its callbacks live in this shared state, not in the manager. Handing it to the
    // next manager lets the finished event still find the callback.
    const Ref<PurchaseState> state = G::iapMgr->state();
    G::iapMgr->clean();
    G::iapMgr = make<IAPManager>(state);
    // The new manager reads the tables again and so reports the repeated product again.
    takeContentErrors();
    status(Store::VERIFIED_TRANSACTION_FINISHED, full("gems_small") + "#order");
    EXPECT_EQ(paid, 1);
    EXPECT_THAT(state->queue, IsEmpty());
    EXPECT_FALSE(state->inProgress);
}

} // namespace
} // namespace zanderly::economy
