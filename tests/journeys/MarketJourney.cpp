/*
 * Plays the market stall by touch and checks each deal against the stock, the two controllers on
 * the "market" object and the "macro_start" reports that the server heard. The helpers tie a drawn
 * offer to its button by position, so an index found in the controller's list also picks the
 * button on the screen. The trader has to be hired before his goods can be chosen, and he rests
 * after a sale until he is hastened. A deal that must not happen is proved by the lack of its
 * report.
 */
#include "journeys/EconomyJourney.h"

#include "behaviours/economy/supply/ControllerSupplyCenter.h"
#include "behaviours/economy/supply/ControllerSupplyTrader.h"
#include "gui/MobileUIScale.h"
#include "gui/buttons/GUITrigger.h"
#include "gui/images/GUIImage.h"
#include "gui/text/GUITextField.h"
#include "link/Content.h"
#include "sandbox/server/LocalServer.h"
#include "shell/StageUtil.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "shell/TimeManager.h"
#include "ui/hud/HudWarehouseCapacity.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWindow.h"

#include <algorithm>

namespace zanderly::sample {
namespace {

using behaviours::ControllerSupplyCenter;
using behaviours::ControllerSupplyTrader;

constexpr std::string_view kMarket = ui::PopupEnum::SUPPLY_CENTER_POPUP;

// Looked up afresh on each call, so that after restart() the tests read the controller of the new
// run and not one from before it.
Ref<ControllerSupplyCenter> centre() {
    return Journey::object("market")->controller<ControllerSupplyCenter>();
}

Ref<ControllerSupplyTrader> trader() {
    return Journey::object("market")->controller<ControllerSupplyTrader>();
}

/// The visible buttons of that id, from left to right.
std::vector<Ref<gui::GUITrigger>> buttons(std::string_view id) {
    std::vector<Ref<gui::GUITrigger>> found;
    for (const Ref<gui::GUITrigger>& each : screen::all<gui::GUITrigger>())
        if (each->containerId == id && screen::findPointOn(*each))
            found.push_back(each);
    // The order makes button n belong to drawn offer n, but only while every offer left of it
    // still shows a button. A sold one has none, and those to its right would move down by one, so
    // the tests take an index before they buy from the stall.
    std::ranges::sort(found, {}, [](const Ref<gui::GUITrigger>& each) { return each->derivedX(); });
    return found;
}

/// The leftmost of the visible elements of that id.
Ref<gui::GUIContainer> leftmost(std::string_view id) {
    std::vector<Ref<gui::GUIContainer>> found;
    for (const Ref<gui::GUIContainer>& each : screen::elements())
        if (each->containerId == id && screen::findPointOn(*each))
            found.push_back(each);
    return *std::ranges::min_element(found, {}, [](const Ref<gui::GUIContainer>& each) { return each->derivedX(); });
}

/// The first drawn offer of that kind that is for sale.
std::size_t firstOffer(bool premium) {
    // The result is the slot's place among all drawn offers, not among those of its kind: with
    // regular, sold and premium in a row, firstOffer(true) gives 2. A slot may be empty, and a
    // sold one keeps its offer with a null cost, so both are passed over.
    const ControllerSupplyCenter::Offers& offers = centre()->getDrawnItems();
    for (std::size_t index = 0; index < offers.size(); ++index)
        if (offers[index] && offers[index]->isPremium() == premium && !offers[index]->getCost().isNullish())
            return index;
    throw std::out_of_range("no such offer");
}

/// On the trader's portrait, which lies in his tap area.
Point traderPoint() {
    // The offsets are in the popup's own units and grow with the interface: at a scale of 0.5 the
    // point lies 380 right of and 190 below the popup's origin. The popup must be open.
    const double scale = G::uiScale->scale();
    const Ref<ui::PopupWindow> popup = G::popwMgr->currentPopup();
    return {popup->derivedX() + 760 * scale, popup->derivedY() + 380 * scale};
}

class MarketJourney : public Journey {
protected:
    void openMarket() {
        tap(object("market"));
        awaitPopup(kMarket);
    }

    /// What the last report of that initializer had on its stack.
    Value reported(std::string_view initializer) {
        // Searched from the newest report back, so an earlier deal of the same kind does not hide
        // the latest. If there is none the result is undefined, which the tests use as proof that
        // a macro never ran.
        const std::vector<Value> reports = server().heard("macro_start");
        const auto found = std::ranges::find_if(reports.rbegin(), reports.rend(), [&](const Value& report) {
            return report["initializer_id"] == initializer;
        });
        return found == reports.rend() ? Value() : *found;
    }

    void tapTrader() { tap(traderPoint()); }

    // Needs the open market and no running contract. The button's id carries the length in
    // seconds: 24 * 60 * 60 = 86400. Afterwards the goods to choose from are in view.
    void hireForADay() {
        tapTrader();
        tap(screen::control("hire_86400"));
        settle();
    }
};

TEST_F(MarketJourney, ARegularOfferFliesToTheWarehouseAndItsSlotReadsSoldOut) {
    start("grown");
    openMarket();
    const std::size_t index = firstOffer(false);
    // A copy, because the sale changes the slot's own offer, and the amount and cost are needed
    // after it.
    const behaviours::SupplyCenterItem offer = *centre()->getDrawnItems()[index];
    const Value property = G::cnt->getData(T::SUPPLY_CENTER_ITEMS, offer.getId())["property"];
    const double held = stock(property.toText());
    const double gold = stock("gold");

    tap(buttons("buy").at(index));
    const Value report = reported("buy_item");
    // Newest first: the goods' property, then the slot.
    EXPECT_EQ(json::encode(report["stack"]),
              json::encode(Value::list({Value::list({"item_id", property}), Value::list({"item_index", index})})));
    // Goods and gold are checked straight after the tap: the deal is booked at once, and only the
    // change of the slot's look is given 600 ms.
    EXPECT_EQ(stock(property.toText()), held + offer.getAmount());
    // A cost is a list of pairs of property and amount, so [["gold", 50]] gives 50 here. The check
    // counts on gold being the first price of a regular offer.
    EXPECT_EQ(stock("gold"), gold - offer.getCost()[0][1].toNumber());
    wait(600ms);
    EXPECT_EQ(buttons("buy").size(), centre()->getDrawnItems().size() - 1) << "the bought one has none";
    EXPECT_TRUE(screen::shows(G::cnt->getLockit(543)));
    EXPECT_EQ(currentPopup(), kMarket);
}

TEST_F(MarketJourney, AnEarlyRedrawCostsGemsAndOneAtTheEndOfThePeriodIsFree) {
    start("grown");
    openMarket();
    const double gems = stock("premium");
    const std::string before = json::encode(centre()->getStoredData()["items"]);
    tap(screen::control("skip"));
    EXPECT_LT(stock("premium"), gems);
    EXPECT_NE(json::encode(centre()->getStoredData()["items"]), before);
    EXPECT_EQ(server().heard("macro_start").back()["initializer_id"], "redraw_items");

    const double charged = stock("premium");
    const std::size_t reports = server().heard("macro_start").size();
    // One second past the period, so that its end surely falls within the wait. Exactly one more
    // report and an unchanged number of gems show that this redraw was neither repeated nor
    // charged.
    wait(std::chrono::seconds(G::cnt->getParameter("supply_center_refresh_time").toInt32() + 1));
    EXPECT_EQ(server().heard("macro_start").size(), reports + 1) << "redrawn once, as the period ended";
    EXPECT_EQ(stock("premium"), charged);
    // The new period has only just begun, so its countdown may or may not have lost its first
    // second.
    EXPECT_TRUE(screen::shows("9m 59s") || screen::shows("10m 0s"));
}

TEST_F(MarketJourney, APremiumOfferOpensItsSpecialViewAndIsBoughtThere) {
    start("grown");
    openMarket();
    const std::size_t index = firstOffer(true);
    const behaviours::SupplyCenterItem offer = *centre()->getDrawnItems()[index];
    tap(buttons("buy").at(index));
    settle();
    EXPECT_TRUE(reported("buy_item").isUndefined()) << "looking buys nothing";
    EXPECT_TRUE(screen::shows(G::cnt->getLockit(551)));

    const Value property = G::cnt->getData(T::SUPPLY_CENTER_ITEMS, offer.getId())["property"];
    const double held = stock(property.toText());
    tap(screen::control("buy_special"));
    EXPECT_EQ(stock(property.toText()), held + offer.getAmount());
    wait(600ms);
    EXPECT_TRUE(screen::has("skip")) << "back at the stall";
    // A sold offer stays in its slot and only its cost becomes null, which is how firstOffer()
    // knows to skip it.
    EXPECT_TRUE(centre()->getDrawnItems()[index]->getCost().isNull());
}

TEST_F(MarketJourney, AnotherSlotIsBoughtUntilTheirPricesRunOut) {
    start("grown");
    // Entry n is the price of slot n + 1: the first four are free and the fifth costs 50 gold.
    // With no entry for a sixth, the button has to vanish after one purchase. The row is put in
    // place before the stall opens and reads it.
    putRow(T::PARAMETERS, R"({"id": "supply_center_slots_cost", "value": [[], [], [], [], [["gold", 50]]]})");
    openMarket();
    const double gold = stock("gold");
    tap(screen::control("add_slot"));
    EXPECT_EQ(stock("gold"), gold - 50);
    EXPECT_EQ(centre()->getSlotAmount(), 5);
    settle();
    EXPECT_FALSE(screen::has("add_slot"));
    EXPECT_EQ(buttons("buy").size(), 5U);
}

TEST_F(MarketJourney, TheTraderIsHiredSellsRestsAndIsHastened) {
    start("grown");
    openMarket();
    EXPECT_TRUE(screen::shows(G::cnt->getLockit(545)));
    const double gems = stock("premium");
    hireForADay();
    EXPECT_EQ(stock("premium"), gems - 10);
    EXPECT_EQ(json::encode(reported("hire_trader")["stack"]), R"([["hire_duration",86400]])");

    tap(leftmost("select"));
    settle();
    // The test counts on carrots being the leftmost of the goods, as the offers are asked for by
    // that name.
    const std::vector<behaviours::SupplyCenterItem> offers = trader()->getTraderItems("carrot");
    ASSERT_EQ(offers.size(), 3U);
    const double carrots = stock("carrot");
    tap(buttons("buy_trader").at(1));
    EXPECT_EQ(stock("carrot"), carrots + offers[1].getAmount());
    // The stack lists the newest entry first: the item was chosen before the offer, so
    // "offer_index" precedes "item_id". Index 1 is the middle one of the three offers.
    EXPECT_EQ(json::encode(reported("buy_trader_item")["stack"]), R"([["offer_index",1],["item_id","carrot"]])");
    wait(300ms);
    EXPECT_TRUE(screen::has("skip")) << "back at the stall";
    EXPECT_TRUE(screen::shows(G::cnt->getLockit(546)));
    EXPECT_TRUE(screen::shows("23h 59m"));

    tapTrader();
    settle();
    EXPECT_TRUE(screen::shows(G::cnt->getLockit(554)));
    tap(screen::control("hasten"));
    EXPECT_FALSE(reported("hasten_trader").isUndefined());
    // Hastening has to move the end of the rest into the past; an end equal to the current time
    // would not pass.
    EXPECT_LT(trader()->getTraderFinishRestTime(), G::timeMgr->getCurrentTime());
    settle();
    EXPECT_TRUE(screen::has("select")) << "he sells again";
}

TEST_F(MarketJourney, AContractThatEndsWhileOpenBringsBackTheHireButton) {
    start("grown");
    // Hired through the macro with a length of 60 seconds, so that the contract can run out within
    // the test. The market then stays open for 61 seconds and must change its view without a tap.
    perform("market", "hire_trader", R"([["hire_duration", 60]])");
    openMarket();
    EXPECT_TRUE(screen::shows(G::cnt->getLockit(546)));
    EXPECT_FALSE(screen::has("hire"));
    wait(61s);
    EXPECT_TRUE(screen::shows(G::cnt->getLockit(545)));
    EXPECT_TRUE(screen::has("hire"));
}

TEST_F(MarketJourney, AHirePaidInTheMissingRequirementsPopupIsPerformedOnce) {
    start("grown");
    // Leaves exactly 4 gems whatever the village held: with 100 it adds -96. A day's hire costs
    // 10, so the popup for missing requirements has to come up. The gold cost put on "premium"
    // next lets the missing gems be paid for there.
    G::property->add("premium", -stock("premium") + 4);
    putRow(T::PROPERTIES, R"({"id": "premium", "cost": [["gold", 10]]})");
    openMarket();
    tapTrader();
    tap(screen::control("hire_86400"));
    awaitPopup(ui::PopupEnum::MISSING_REQUIREMENTS_POPUP);
    EXPECT_TRUE(reported("hire_trader").isUndefined());

    tap(screen::control("skip"));
    wait(1s);
    EXPECT_EQ(currentPopup(), "") << "the market is not opened again";
    // All reports are counted, since reported() would find the last hire and say nothing of a
    // second one.
    std::size_t hires = 0;
    for (const Value& report : server().heard("macro_start"))
        hires += report["initializer_id"] == "hire_trader" ? 1 : 0;
    EXPECT_EQ(hires, 1U);
    EXPECT_EQ(waitLength("market"), 86400U);
}

TEST_F(MarketJourney, AFullStorageRefusesTheGoodsAndChargesNothing) {
    start("grown");
    // Brings the storage down to zero, so that no goods fit. The refusal must come before the
    // payment, hence the check that the gold is unchanged.
    G::property->add("storage", -stock("storage"));
    openMarket();
    const double gold = stock("gold");
    tap(buttons("buy").at(firstOffer(false)));
    settle();
    EXPECT_EQ(stock("gold"), gold);
    EXPECT_TRUE(reported("buy_item").isUndefined());
    EXPECT_NE(currentPopup(), kMarket) << "the warehouse has taken its place";
}

TEST_F(MarketJourney, ARestartKeepsTheOffersTheSlotsTheContractAndTheRest) {
    start("grown");
    openMarket();
    // The steps leave a sold slot, a running contract and a resting trader in the save. Their
    // state is read just before the restart and compared with what the new run loads.
    tap(buttons("buy").at(firstOffer(false)));
    wait(600ms);
    hireForADay();
    tap(screen::control("select"));
    settle();
    tap(buttons("buy_trader").at(0));
    const std::string offers = json::encode(centre()->getStoredData());
    const std::uint32_t rest = trader()->getTraderFinishRestTime();
    restart();
    EXPECT_EQ(json::encode(centre()->getStoredData()), offers);
    EXPECT_EQ(trader()->getTraderFinishRestTime(), rest);
    EXPECT_EQ(waitLength("market"), 86400U);
}

TEST_F(MarketJourney, AnOfferOfAnUnknownRowIsAContentErrorAndTheStallStillOpens) {
    start("grown");
    // The redraw fills the stored items, so that there is a first one to spoil. The change is made
    // on a clone and handed back through setData() before the stall opens and draws it.
    run("market", R"([{"type": "action", "name": "redraw_items"}])");
    Value stored = centre()->getStoredData().clone();
    stored["items"][0].set("id", "nonsense");
    centre()->setData(stored);
    openMarket();
    EXPECT_FALSE(takeProblems().empty());
    EXPECT_EQ(currentPopup(), kMarket);
}

TEST_F(MarketJourney, AStallClosedWhilePurchasesSettleStaysClosed) {
    start("grown");
    openMarket();
    // Counted with the stall open, so its own objects are part of the figure. The popup is then
    // removed right after the tap, while the purchase still has work pending; anything that
    // outlived the stall could push the count above this.
    const std::size_t live = Object::liveCount();
    tap(buttons("buy").at(firstOffer(false)));
    G::popwMgr->removeAllVisiblePopups();
    wait(1s);
    EXPECT_EQ(currentPopup(), "");
    EXPECT_LE(Object::liveCount(), live) << "its delay, ticks and views went with it";
}

TEST_F(MarketJourney, TheSoldOutWordWaitsUnderEachBuyButtonInEitherLanguage) {
    start("grown");
    for (const std::string_view language : {"English", "Deutsch"}) {
        // The first pass uses the language the game starts in. Only the second goes through the
        // settings, where confirming loads the game again, so the stall has to be opened anew.
        if (language != "English") {
            openFromHud(ui::PopupEnum::SETTINGS_POPUP);
            tap(screen::text("English"));
            wait(1s);
            tap(screen::text(language));
            wait(1s);
            tap(screen::text("OK"));
            awaitLoad();
        }
        openMarket();
        settle();
        std::size_t covered = 0;
        for (const Ref<gui::GUITextField>& word : screen::all<gui::GUITextField>()) {
            if (word->getText() != G::cnt->getLockit(TextIds::SOLD_OUT))
                continue;
            // The word and its button share a parent, so each word is measured against the button
            // of its own slot. A slot without a visible "buy" has nothing to cover the word and is
            // left out.
            for (const Ref<gui::GUIContainer>& sibling : gui::GUIContainer::of(*word->node().parent())->children()) {
                if (sibling->containerId != "buy" || !sibling->node().isVisible())
                    continue;
                const Rect button = screen::touchArea(*sibling);
                // Letter bounds are in the text's own units, while the button's area is on the
                // stage. With the word at 100, a scale of 0.5 and a letter edge at 10, the edge
                // lies at 105.
                const Rect first = word->getCharBoundaries(0);
                const Rect last = word->getCharBoundaries(static_cast<int>(word->getText().size()) - 1);
                EXPECT_GE(word->derivedX() + word->derivedScaleX() * first.left(), button.left())
                    << "the sold-out word shows left of the price in " << language;
                EXPECT_LE(word->derivedX() + word->derivedScaleX() * last.right(), button.right())
                    << "the sold-out word shows right of the price in " << language;
                ++covered;
            }
        }
        // Without this the checks above would pass unnoticed if no word or button were found.
        EXPECT_GT(covered, 0U) << language;
        G::popwMgr->removeAllVisiblePopups();
        settle();
    }
}

using MarketScreens = ScreenJourney;
INSTANTIATE_WIDE_SCREENS(MarketScreens);

TEST_P(MarketScreens, EveryViewOfTheStall) {
    start("grown");
    tap(object("market"));
    awaitPopup(kMarket);
    settle();
    const vexlin::Node& popup = G::popwMgr->currentPopup()->node();
    const Rect stage{0, 0, shell::StageUtil::stageWidth(), shell::StageUtil::stageHeight()};
    const Rect hammer = screen::control("shop")->getBounds().value_or(Rect{});
    for (const Ref<gui::GUIImage>& picture : screen::all<gui::GUIImage>()) {
        bool shown = picture->node().isVisible();
        // Climbs from the picture to the popup. The walk ends on null for a picture outside the
        // popup, which is skipped, and a single hidden parent on the way makes the picture count
        // as not shown.
        Ref<vexlin::Node> node = picture->node().parent();
        for (; node && node.get() != &popup; node = node->parent())
            shown = shown && node->isVisible();
        if (!node || !shown)
            continue;
        const Rect place = picture->getBounds().value_or(Rect{});
        EXPECT_TRUE(stage.contains(place)) << "the stall is cut by the screen's edge";
        EXPECT_FALSE(place.intersects(hammer)) << "the stall lies on the hammer";
    }
    screenshot("market-default");
    // The views follow in the order a player can reach them: the premium offer opens its special
    // view, and a tap beside the popup leads back to the stall, where the hire button is.
    tap(buttons("buy").at(firstOffer(true)));
    settle();
    screenshot("market-special-offer");
    tapBesidePopup();
    settle();

    tap(screen::control("hire"));
    settle();
    screenshot("market-hire");
    tap(screen::control("hire_86400"));
    settle();
    screenshot("market-goods");
    tap(leftmost("select"));
    settle();
    screenshot("market-offers");
    tap(buttons("buy_trader").at(0));
    wait(1s);
    const std::vector<Ref<ui::HudWarehouseCapacity>> bars = screen::all<ui::HudWarehouseCapacity>();
    ASSERT_EQ(bars.size(), 1U) << "the bought goods fly into the warehouse bar";
    const Ref<gui::GUITextField> title = screen::text(TextIds::MARKET).as<gui::GUITextField>();
    // The title's box may be wider than its word, so the end is taken from the last letter, scaled
    // and moved onto the stage.
    const Rect lastLetter = title->getCharBoundaries(static_cast<int>(title->getText().size()) - 1);
    const double titleEnd = title->derivedX() + lastLetter.right() * title->derivedScaleX();
    EXPECT_LT(titleEnd, screen::touchArea(*bars[0]).left()) << "the bar lies on the market's title";
    screenshot("market-bought");
    // The purchase above has sent the trader to rest, so the same tap that would offer a hire now
    // shows the resting view.
    tap(traderPoint());
    settle();
    screenshot("market-resting");
    tapBesidePopup();
    settle();

    tap(screen::control("add_slot"));
    settle();
    screenshot("market-more-slots");
}

} // namespace
} // namespace zanderly::sample
