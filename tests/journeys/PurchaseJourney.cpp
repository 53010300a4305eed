#include "base/Json.h"
#include "base/Text.h"
#include "economy/costs/Packets.h"
#include "economy/daily/DailyRewardChainsManager.h"
#include "economy/drops/DropManager.h"
#include "extensions/PlayPayment.h"
#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "sandbox/store/StandInStore.h"
#include "shell/Application.h"
#include "shell/Config.h"
#include "shell/Enums.h"
#include "shell/EventBus.h"
#include "shell/GameState.h"
#include "shell/events/ScreenEvents.h"
#include "support/Journey.h"
#include "support/Screen.h"
#include "ui/hud/SmallElements.h"
#include "ui/popups/PopupManager.h"
#include "world/village/VisitManager.h"

#include <gmock/gmock.h>

namespace zanderly {
namespace {

using sandbox::StandInStore;
using Choice = StandInStore::Choice;

constexpr std::string_view kShop = "premiumShopPopup";

class PurchaseJourney : public Journey {
protected:
    /// Taps a currency's "+" in the HUD.
    void openShop(std::string_view currency) {
        tap(screen::control(currency));
        awaitPopup(kShop);
    }

    /// Taps a pack and answers the store's question.
    void buy(std::string_view pack, Choice choice) {
        tap(screen::control(pack));
        playUntil([&] { return store().question().has_value(); });
        store().answer(choice);
        settleDrops();
    }

    /// Until what was bought has flown home, and the popups are free again.
    void settleDrops() {
        wait(2s);
        playUntil([] { return G::dropMgr->numFlying() == 0; });
    }

    int purchasesHeard() { return static_cast<int>(server().heard("purchased").size()); }

    /// Opens the gem packs, taps one and pays, leaving the game to hear of it.
    void pay(std::string_view pack) {
        openShop("premium");
        tap(screen::control(pack));
        playUntil([&] { return store().question().has_value(); });
        store().answer(Choice::Pay);
    }

    /// What the game shows and what the server keeps.
    void expectPremium(double gems) {
        EXPECT_EQ(stock("premium"), gems);
        EXPECT_EQ(server().village()["properties"]["premium"].toNumber(), gems);
    }
};

// On a German device the store writes its prices as stores there do, and the game shows them as it is given them.
TEST_F(PurchaseJourney, AGermanDevicesStoreWritesItsPricesInGerman) {
    system.details.language = "de";
    system.details.locale = "de_DE";
    start("grown");
    openShop("premium");
    EXPECT_TRUE(screen::shows("0,99 $"));
    EXPECT_FALSE(screen::shows("$0.99"));
    buy("gems_small_pack", Choice::Cancel);
    EXPECT_EQ(store().question(), std::nullopt);
}

TEST_F(PurchaseJourney, GemsArriveOnceTheServerHasCheckedTheReceipt) {
    start("grown");
    const double gems = stock("premium");
    openShop("premium");
    EXPECT_TRUE(screen::shows("$0.99"));
    buy("gems_small_pack", Choice::Pay);
    EXPECT_EQ(stock("premium"), gems + 50);
    EXPECT_EQ(currentPopup(), "");
    const Value heard = server().last("purchased");
    EXPECT_EQ(heard["item_id"], "gems_small_pack");
    EXPECT_EQ(heard["store"], "GooglePlay");
    EXPECT_TRUE(heard.has("timezone_offset"));
    EXPECT_EQ(server().heardCounts()["payment_succeeded"], 0); // an answer, not a message

    // Cancelled and refused, nothing is paid and the shop stays.
    openShop("premium");
    buy("gems_medium_pack", Choice::Cancel);
    buy("gems_medium_pack", Choice::Refuse);
    EXPECT_EQ(currentPopup(), kShop);
    EXPECT_EQ(stock("premium"), gems + 50);
    EXPECT_EQ(purchasesHeard(), 1);
}

TEST_F(PurchaseJourney, ARejectedReceiptDeliversNothingAndTheNextPurchaseWorks) {
    start("grown");
    const double gems = stock("premium");
    // The store signs for someone else, whom the server does not take for this player.
    store().call("init", Value::list({"", "intruder"}));
    openShop("premium");
    buy("gems_small_pack", Choice::Pay);
    EXPECT_EQ(purchasesHeard(), 1);
    EXPECT_EQ(stock("premium"), gems);
    EXPECT_EQ(currentPopup(), kShop);

    store().call("init", Value::list({"", G::cfg->getPlayerId()}));
    buy("gems_small_pack", Choice::Pay);
    EXPECT_EQ(stock("premium"), gems + 50);
    EXPECT_EQ(currentPopup(), "");
}

TEST_F(PurchaseJourney, TheStoreAsksForEachProductByItsTitle) {
    start("grown");
    openShop("premium");
    for (const std::string_view pack : {"gems_small_pack", "gems_chest_pack"}) {
        tap(screen::control(pack));
        playUntil([&] { return store().question().has_value(); });
        const std::string name = G::cnt->getLockit(G::cnt->getData("iap_shop_objects", pack)["name_text_id"]);
        EXPECT_THAT(store().question()->title, testing::StartsWith(name)) << pack;
        store().answer(Choice::Cancel);
        wait(1s);
    }
}

TEST_F(PurchaseJourney, ALateDeliveryClosesOnlyTheShop) {
    start("grown");
    openShop("premium");
    tap(screen::control("gems_small_pack"));
    playUntil([&] { return store().question().has_value(); });
    // The player leaves for the settings while the store still asks.
    tap(screen::control("close"));
    wait(1s);
    tap(screen::all<ui::HudSettings>().front());
    awaitPopup("settingsPopup");
    store().answer(Choice::Pay);
    wait(2s);
    EXPECT_EQ(currentPopup(), "settingsPopup");
}

TEST_F(PurchaseJourney, TwoTapsBuyOnce) {
    start("grown");
    const double gems = stock("premium");
    openShop("premium");
    tap(screen::control("gems_small_pack"));
    tap(screen::control("gems_small_pack"));
    playUntil([&] { return store().question().has_value(); });
    store().answer(Choice::Pay);
    settleDrops();
    EXPECT_EQ(purchasesHeard(), 1);
    EXPECT_EQ(stock("premium"), gems + 50);
}

TEST_F(PurchaseJourney, AKillBetweenPaymentAndDeliveryDeliversOnce) {
    start("grown");
    const double gems = stock("premium");
    openShop("premium");
    tap(screen::control("gems_large_pack"));
    playUntil([&] { return store().question().has_value(); });
    // Paid, and gone before the store could tell the game.
    store().answer(Choice::Pay);
    restart();
    settleDrops();
    EXPECT_EQ(stock("premium"), gems + 300);
    restart();
    settleDrops();
    EXPECT_EQ(stock("premium"), gems + 300);
}

TEST_F(PurchaseJourney, APurchaseHandedOverWhileTheConnectionIsDownIsDeliveredOnceItIsBack) {
    start("grown");
    const double gems = stock("premium");
    // Paid, and gone before the store could tell the game.
    pay("gems_medium_pack");
    quit();
    launch();
    // The connection drops while the village is still being built, which is when the store hands the purchase over.
    playUntil([] { return G::contentInit; });
    server().interfere({.target = "long_poll", .drop = true});
    server().push("mapping", nullptr);
    playUntil([this] { return device().showing.has_value(); });
    wait(5s);
    device().choose();
    awaitLoad();
    settleDrops();
    expectPremium(gems + 120);
    EXPECT_EQ(purchasesHeard(), 1);
}

TEST_F(PurchaseJourney, AReceiptLostOnTheWayToTheServerIsSentAgainOnceTheConnectionIsBack) {
    start("grown");
    const double gems = stock("premium");
    pay("gems_medium_pack");
    quit();
    // The receipt that the next start sends once its village stands is lost with the connection.
    server().interfere({.target = "purchased", .drop = true});
    launch();
    // However the game comes back, by a reload or after asking the player, the receipt goes again.
    for (int tick = 0; tick < 100; ++tick) {
        if (device().showing.has_value())
            device().choose();
        wait(100ms);
    }
    playUntil([] { return G::main->isLoadingBarCompleted; });
    settleDrops();
    expectPremium(gems + 120);
}

TEST_F(PurchaseJourney, AVerdictThatComesWhileTheGameReloadsIsDeliveredToTheNewVillage) {
    start("grown");
    const double gems = stock("premium");
    pay("gems_small_pack");
    // The village has been saved for the reload when the server's verdict comes.
    reload();
    settleDrops();
    expectPremium(gems + 50);
}

TEST_F(PurchaseJourney, AKillWhileTheGameReloadsAfterAVerdictDeliversThePurchaseAtTheNextStart) {
    start("grown");
    const double gems = stock("premium");
    pay("gems_small_pack");
    G::c2s->reloadOnNextFrame();
    playUntil([] { return !G::main->isLoadingBarCompleted; });
    playUntil([] { return G::contentInit; });
    kill();
    launch();
    awaitLoad();
    settleDrops();
    expectPremium(gems + 50);
}

TEST_F(PurchaseJourney, GemsBoughtOnAVisitAreKeptAtHomeAndThroughAKill) {
    start("grown");
    const double gems = stock("premium");
    G::visitMgr->visit("neighbour");
    playUntil([] { return G::stateMgr->isInVisitMode(); });
    wait(2s);
    // The visit's HUD has no counters, so the shop comes as any other opener would bring it.
    G::popwMgr->addPopup(kShop, shell::GameEnum::IAP_TAB_PREMIUM);
    awaitPopup(kShop);
    buy("gems_small_pack", Choice::Pay);
    EXPECT_EQ(stock("premium"), gems + 50);
    // Killed while still away: the store has been told that the purchase was delivered.
    EXPECT_EQ(server().village()["properties"]["premium"].toNumber(), gems + 50);

    G::visitMgr->goHome();
    playUntil([] { return G::stateMgr->isInNormalMode(); });
    settleDrops();
    EXPECT_EQ(stock("premium"), gems + 50);
}

TEST_F(PurchaseJourney, TheDailyPackDropsItsGemsAndStartsItsChain) {
    start("grown");
    const double gems = stock("premium");
    openShop("premium");
    tap(screen::control("special_offer_packs"));
    wait(1s);
    // Its week of gems is promised as the average day: 42 over seven.
    EXPECT_TRUE(screen::shows("40 gems at once, then 6 more every day for 7 days"));
    EXPECT_TRUE(screen::shows("6 a day"));
    buy("daily_premium", Choice::Pay);
    EXPECT_EQ(stock("premium"), gems + 40);
    EXPECT_TRUE(G::dailyRewardChainsMgr->getChain("daily_premium"));

    // The first day is due on the day of the purchase: the shop comes back on the offers, where the pack pays it.
    awaitPopup(kShop);
    screenshot("premium-shop-daily");
    EXPECT_FALSE(screen::shows("$3.99"));
    ASSERT_TRUE(screen::shows("Collect"));
    tap(screen::text("Collect"));
    settleDrops();
    EXPECT_EQ(currentPopup(), "");
    EXPECT_EQ(stock("premium"), gems + 46) << "the first day pays the 6 that the pack promises for each";
    ASSERT_EQ(server().heard("alert_triggered").size(), 1U);
    EXPECT_EQ(json::encode(server().last("alert_triggered")["path"]),
              R"(["premium_shop","special_offer","daily_premium"])");

    // Claimed, a start on the same day pays it no more; until tomorrow the claim takes no touch.
    restart();
    settle();
    EXPECT_EQ(stock("premium"), gems + 46);
    openShop("premium");
    tap(screen::control("special_offer_packs"));
    wait(1s);
    EXPECT_TRUE(screen::shows("Come back tomorrow"));
    tap(screen::control("close"));
    settleDrops();
    EXPECT_EQ(stock("premium"), gems + 46);
    EXPECT_EQ(server().heard("alert_triggered").size(), 1U);
}

TEST_F(PurchaseJourney, GemsPaidAsTheGameGoesArriveWholeBesideABoughtDayLeftWaiting) {
    start("grown");
    const double gems = stock("premium");
    openShop("premium");
    tap(screen::control("special_offer_packs"));
    wait(1s);
    tap(screen::control("daily_premium"));
    playUntil([&] { return store().question().has_value(); });
    // While the store asks, the player picks the pouch of gems too, which waits its turn.
    tap(screen::control("premium_packs"));
    wait(1s);
    tap(screen::control("gems_medium_pack"));
    store().answer(Choice::Pay);
    playUntil([&] { return store().question().has_value(); });
    ASSERT_EQ(stock("premium"), gems + 40);
    // Paid, and the game gone before the store could tell it, with the pack's first day still unclaimed.
    store().answer(Choice::Pay);
    restart();
    settleDrops();
    EXPECT_EQ(stock("premium"), gems + 40 + 120) << "the pouch brings its 120 in full";

    // The chain was bought in the last session, and the state that this start read did not name it yet: its day is
    // not claimed as the game starts, but waits in the shop that the chain opens, and is paid once.
    awaitPopup(kShop);
    ASSERT_TRUE(screen::shows("Collect"));
    tap(screen::text("Collect"));
    settleDrops();
    expectPremium(gems + 40 + 120 + 6);
    restart();
    settleDrops();
    expectPremium(gems + 40 + 120 + 6);
}

TEST_F(PurchaseJourney, CoinsForGemsAreReportedAndDropped) {
    start("grown");
    const double gems = stock("premium");
    const double coins = stock("gold");
    openShop("gold");
    EXPECT_TRUE(screen::has("coins_small_pack"));
    tap(screen::control("coins_small_pack"));
    settleDrops();
    EXPECT_EQ(stock("premium"), gems - 5);
    EXPECT_EQ(stock("gold"), coins + 500);
    EXPECT_EQ(currentPopup(), "");
    const Value heard = server().last("purchased");
    EXPECT_EQ(heard["item_table"], "iap_shop_objects");
    EXPECT_EQ(heard["item_id"], "coins_small_pack");
    EXPECT_FALSE(heard.has("receipt"));
}

TEST_F(PurchaseJourney, MissingCoinsOpenTheCoinPacks) {
    start("grown");
    // Nothing that the player can reach asks for this much yet.
    G::packets->getPacket(json::decode(R"([["gold", 1000000]])"))->charge("test");
    awaitPopup(kShop);
    EXPECT_TRUE(screen::has("coins_small_pack"));
    EXPECT_FALSE(screen::has("gems_small_pack"));
}

TEST_F(PurchaseJourney, TheTabsRiseFromLeftToRightAndOnlyAFullListScrolls) {
    start("grown");
    openShop("premium");
    const auto at = [](std::string_view id) { return screen::pointOn(*screen::control(id)); };
    EXPECT_LT(at("gold_packs").x, at("premium_packs").x);
    EXPECT_LT(at("premium_packs").x, at("special_offer_packs").x);
    // Two rows of gems fit: a swipe leaves them where they are.
    const Point gems = at("gems_small_pack");
    drag(gems, gems - Point{0, 300}, 10);
    wait(2s);
    EXPECT_EQ(at("gems_small_pack"), gems);

    // Four offers are one more than the list shows.
    tap(screen::control("special_offer_packs"));
    wait(1s);
    const Point first = at("daily_premium");
    ASSERT_GT(at("builder_offer").y, first.y);
    drag(first, first - Point{0, 300}, 10);
    wait(2s);
    // The list settles on a row: the second offer stands where the first stood.
    EXPECT_EQ(at("builder_offer").y, first.y);
}

TEST_F(PurchaseJourney, EachTabChangeNamesTheTabLeftAndTheShownTabRebuildsNothing) {
    start("grown");
    std::vector<std::string> heard;
    for (const std::string_view type : {"CE.custom", "CE.popup"})
        G::eventBus->addEventListener(type, owner.get(), [&heard](const Event& event) {
            heard.push_back(
                text::format("{} {}", event.type(), static_cast<const shell::ClosingEvent&>(event).getTarget()));
        });
    openShop("premium");
    const Ref<gui::GUIContainer> gems = screen::control("gems_small_pack");

    tap(screen::control("premium_packs"));
    wait(1s);
    EXPECT_EQ(screen::control("gems_small_pack").get(), gems.get()) << "the list shown is kept";
    tap(screen::control("special_offer_packs"));
    wait(1s);
    tap(screen::control("gold_packs"));
    wait(1s);
    tap(screen::control("close"));
    wait(1s);
    // The first tab leaves none.
    EXPECT_THAT(heard, testing::ElementsAre("CE.custom ", "CE.custom premium_packs", "CE.custom special_offer_packs",
                                            "CE.popup premiumShopPopup"));
}

using PurchaseScreens = ScreenJourney;
INSTANTIATE_SCREENS(PurchaseScreens);

TEST_P(PurchaseScreens, TheShopsLookFinished) {
    start("grown");
    tap(screen::control("premium"));
    awaitPopup(kShop);
    screenshot("premium-shop-gems");
    tap(screen::control("special_offer_packs"));
    wait(1s);
    screenshot("premium-shop-offers");
    // Bought, the daily pack becomes the place to claim the day.
    tap(screen::control("daily_premium"));
    playUntil([&] { return store().question().has_value(); });
    store().answer(Choice::Pay);
    wait(3s);
    // It comes back on its own, with the first day to collect.
    awaitPopup(kShop);
    wait(1s);
    screenshot("premium-shop-daily");
    tap(screen::control("gold_packs"));
    wait(1s);
    screenshot("premium-shop-coins");
    tap(screen::control("close"));
    wait(1s);
    EXPECT_FALSE(screen::has("gift")) << "the HUD offers no gifts' shop while it has nothing to give";
}

} // namespace
} // namespace zanderly
