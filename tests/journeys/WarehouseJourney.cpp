/*
 * Plays the warehouse book as a player would, from the slots on its tabs to sales, storage
 * upgrades, alerts and hints. Most tests start from the "grown" village and rely on its amounts:
 * 16 planks, 6 carrots, 12000 gold and a storage of 200. An action on the screen is followed by
 * frames or settle(), after which the test compares what the book shows with the stock and with
 * the requests that the local server heard. A restart or reload then shows whether the result was
 * really kept.
 */
#include "base/Json.h"
#include "economy/alerts/AlertsManager.h"
#include "gui/text/GUITextField.h"
#include "journeys/BookJourney.h"
#include "link/Content.h"
#include "quests/showme/Arrow.h"
#include "sandbox/server/LocalServer.h"
#include "script/properties/PlayerProperties.h"
#include "script/requirements/RequirementTargetDescriptor.h"
#include "script/uris/PersistentSet.h"
#include "script/uris/Uris.h"
#include "shell/EventBus.h"
#include "shell/T.h"
#include "shell/events/ShowMeEvent.h"
#include "ui/books/WarehouseBook.h"
#include "ui/books/WarehouseSlots.h"
#include "ui/widgets/alerts/AlertCounter.h"
#include "ui/widgets/tooltip/Tooltip.h"
#include "vexlin/scene/Node.h"

#include <set>

namespace zanderly {
namespace {

using WarehouseJourney = Reading<Journey>;

// Keeps the order in which the screen yields the slots, so a comparison with this list checks the
// order as well as the content.
std::vector<std::string> shownResources() {
    std::vector<std::string> ids;
    for (const auto& slot : screen::all<ui::WarehouseResourceSlotContent>())
        ids.push_back(slot->id());
    return ids;
}

/// The word that the bar of a full storage pulses with, visible or not.
Ref<gui::GUITextField> fullText() {
    // Only the text is matched. Callers judge the pulse by alpha() and its end by the null result.
    for (const Ref<gui::GUITextField>& field : screen::all<gui::GUITextField>())
        if (field->getText() == "Full!")
            return field;
    return nullptr;
}

/// The slot of a resource on the open spread; throws if it is not shown.
Ref<ui::WarehouseResourceSlotContent> slotOf(std::string_view id) {
    for (const auto& slot : screen::all<ui::WarehouseResourceSlotContent>())
        if (slot->id() == id)
            return slot;
    throw std::runtime_error(text::format("No slot of \"{}\" is shown", id));
}

std::size_t reachedUpgrades() {
    return G::uris->persistingAt(ui::WarehouseBook::URI).items().size();
}

TEST_F(WarehouseJourney, ShowsTheGoodsOfEachTabInOrderOfTheirIds) {
    start("grown");
    tapTab("warehouse");
    EXPECT_EQ(shownResources(), (std::vector<std::string>{"berries", "carrot", "feed", "flour", "plank", "wheat"}));
    EXPECT_TRUE(screen::shows("16")) << "the planks' amount";
    EXPECT_TRUE(screen::shows("+100")) << "the next upgrade, from 200 to 300";
    EXPECT_TRUE(screen::shows("12000/5000"));

    tap(bookmark(1));
    awaitTurn();
    EXPECT_EQ(shownResources(), (std::vector<std::string>{"jar", "smoker", "sugar_water"}));
}

TEST_F(WarehouseJourney, ATabWithNothingInItSaysSo) {
    const std::string nothingKept = "Nothing kept here yet: the tools that you buy at the market wait here.";
    const std::string nothingPutAway = "Nothing put away yet: what you put away from the village waits here.";
    start("grown");
    tapTab("warehouse");
    EXPECT_FALSE(screen::shows(nothingKept));
    tap(bookmark(2));
    awaitTurn();
    EXPECT_TRUE(screen::shows(nothingPutAway));

    tap(bookmark(1));
    awaitTurn();
    EXPECT_FALSE(screen::shows(nothingPutAway));
    EXPECT_FALSE(screen::shows(nothingKept));
    // Each stock is lowered by its own full amount, to exactly 0. The open tab has to notice this
    // within two frames, without being turned.
    for (const std::string id : {"jar", "smoker", "sugar_water"})
        G::property->subtract(id, G::property->getValue(id).toInt32());
    frame(2);
    EXPECT_TRUE(screen::shows(nothingKept)) << "once its last goods are gone";
}

TEST_F(WarehouseJourney, WhatTheLevelsBringBesideTheHudsCountsLiesInATabThatSaysWhatItHolds) {
    start();
    std::set<std::string> brought;
    for (const Value level : G::cnt->getTable(T::LEVELS).items())
        for (const Value reward : level["rewards"].items())
            if (const std::string id = reward[0].toText(); id != "gold" && id != "premium" && id != "xp")
                brought.insert(id);
    // With an empty set the closing loop would pass without having checked anything.
    ASSERT_FALSE(brought.empty());
    quit();
    // The save is edited while the game is closed, so the next start() loads one unit of each
    // reward. Goods without stock get no slot and could not be found.
    const Value village = server().village();
    for (const std::string& id : brought)
        village["properties"].set(id, 1);
    server().saveVillage(json::encode(village));
    start();
    tapTab("warehouse");
    std::set<std::string> shown;
    for (std::size_t tab = 0; tab < 3; ++tab) {
        tap(bookmark(tab));
        awaitTurn();
        const std::vector<std::string> here = shownResources();
        shown.insert(here.begin(), here.end());
        if (here.empty()) {
            EXPECT_FALSE(screen::shows("what you harvest and make")) << "tab " << tab << " holds no harvest";
        }
    }
    for (const std::string& id : brought)
        EXPECT_TRUE(shown.contains(id)) << id;
}

TEST_F(WarehouseJourney, EveryBookmarkCountsTheBooksAlertsAndHidesWithoutThem) {
    start("grown");
    tapTab("warehouse");
    const Ref<ui::Book> book = openBook();
    ASSERT_TRUE(book);
    ASSERT_EQ(book->getChapters().size(), 3u);
    for (const Ref<ui::Chapter>& chapter : book->getChapters())
        EXPECT_FALSE(chapter->alert->visible()) << "no marker without an alert, chapter " << chapter->index;

    G::alertsMgr->registerAndNotify({"warehouse", "shed"});
    // The markers are read straight after the call, with no frame in between, so they have to
    // follow the alert at once.
    for (const Ref<ui::Chapter>& chapter : book->getChapters())
        EXPECT_TRUE(chapter->alert->visible()) << "chapter " << chapter->index;
}

TEST_F(WarehouseJourney, AHeldSlotShowsItsTooltip) {
    start("grown");
    tapTab("warehouse");
    const Point slot = screen::all<ui::WarehouseResourceSlotContent>().front()->node().derivedPosition();
    touchDown(slot);
    frame(2);
    EXPECT_TRUE(ui::Tooltip::current());
    touchUp(slot);
    frame(2);
    EXPECT_FALSE(ui::Tooltip::current());
}

TEST_F(WarehouseJourney, SpendingTheLastUnitsClosesUpTheSlots) {
    start("grown");
    tapTab("warehouse");
    G::property->subtract("carrot", 6);
    frame(2);
    EXPECT_EQ(shownResources(), (std::vector<std::string>{"berries", "feed", "flour", "plank", "wheat"}));
}

TEST_F(WarehouseJourney, SellingTellsTheServerDropsThePriceAndOutlastsARestart) {
    start("grown");
    tapTab("warehouse");
    const double gold = stock("gold");
    // Runs the sale itself with an amount and its rewards, without going through the popup: 5
    // planks for 40 gold, which leaves 16 - 5 = 11.
    slotOf("plank")->sellStep()(5, json::decode(R"([["gold", 40]])"));
    settle();
    EXPECT_EQ(server().last("sell_property")["property_id"], "plank");
    EXPECT_EQ(server().last("sell_property")["sell_amount"], 5);
    EXPECT_EQ(stock("plank"), 11);
    EXPECT_EQ(stock("gold"), gold + 40);
    EXPECT_TRUE(screen::shows("11"));

    // Selling the last units takes the slot away, and its step, kept by the popup, sells nothing more.
    const auto sellCarrots = slotOf("carrot")->sellStep();
    sellCarrots(6, json::decode(R"([["gold", 24]])"));
    frame(2);
    EXPECT_EQ(shownResources(), (std::vector<std::string>{"berries", "feed", "flour", "plank", "wheat"}));
    sellCarrots(1, json::decode(R"([["gold", 4]])"));
    settle();
    // One request for the planks and one for the carrots; the third call found no stock. Its 4
    // gold are not paid either, so the gain stays at 40 + 24 = 64.
    EXPECT_EQ(server().heard("sell_property").size(), 2u);
    EXPECT_EQ(stock("gold"), gold + 64);

    restart();
    EXPECT_EQ(stock("plank"), 11);
    EXPECT_EQ(stock("carrot"), 0);
    EXPECT_EQ(stock("gold"), gold + 64);
}

TEST_F(WarehouseJourney, SellingTheLastGoodsOfALaterSpreadShowsTheFirst) {
    start("grown");
    // Sixteen goods: the second spread holds only the last.
    stockMoreGoods(10);
    tapTab("warehouse");
    const Ref<ui::Book> book = openBook();
    const int pages = book->getNumPages();
    tap(liftedCorner(1));
    awaitTurn();
    // A spread has two pages, so index 2 is the left page of the second spread.
    ASSERT_EQ(book->getCurrentPageIndex(), 2);
    slotOf("zz_good_09")->sellStep()(1, json::decode(R"([["gold", 1]])"));
    frame(3);
    // Without zz_good_09 fifteen goods are left, and they fit on the first spread. Both pages of
    // the second one go, and the book has to fall back to page 0.
    EXPECT_EQ(book->getNumPages(), pages - 2);
    EXPECT_EQ(book->getCurrentPageIndex(), 0);
    // The index alone could be right while the wrong page is on show, so the page itself and its
    // content are checked too.
    EXPECT_EQ(book->leftPage(), book->getPages()[0]);
    EXPECT_TRUE(book->leftPage()->getContent()->visible());
}

TEST_F(WarehouseJourney, AnUpgradePaidThroughThePopupReopensTheBookOnItsSpread) {
    start("grown");
    // The upgrade takes 10 planks and 5000 gold, so 2 planks fall 8 short and the popup steps in.
    // Skipping it still uses up the 2 planks and the gold.
    G::property->setValue("plank", 2);
    G::property->setValue("premium", 100);
    tapTab("warehouse");
    tap(bookmark(1));
    awaitTurn();
    // Noted before the popup closes the book. It must be above 0, or a book that simply reopened
    // at its beginning would pass as well.
    const int spread = openBook()->getCurrentPageIndex();
    ASSERT_GT(spread, 0);
    tap(screen::control("upgrade"));
    awaitPopup("missingRequirementsPopup");
    settle();
    EXPECT_FALSE(openBook());

    tap(screen::control("skip"));
    settle();
    ASSERT_TRUE(openBook());
    EXPECT_EQ(openBook()->getCurrentPageIndex(), spread);
    EXPECT_EQ(stock("storage"), 300);
    EXPECT_EQ(stock("gold"), 7000);
    EXPECT_EQ(stock("plank"), 0);
    EXPECT_EQ(server().heard("expand").size(), 1u);
}

TEST_F(WarehouseJourney, AnAffordableUpgradeRaisesTheLimitAtOnce) {
    start("grown");
    tapTab("warehouse");
    const std::size_t reached = reachedUpgrades();
    tap(screen::control("upgrade"));
    settle();
    frame(3);
    EXPECT_FALSE(server().heard("expand").empty());
    EXPECT_EQ(stock("storage"), 300);
    // 12000 gold less 5000, and 16 planks less 10.
    EXPECT_EQ(stock("gold"), 7000);
    EXPECT_EQ(stock("plank"), 6);
    EXPECT_EQ(reachedUpgrades(), reached + 1);
    EXPECT_TRUE(screen::shows("+200"));

    // The next one is far too dear: the coin packs take over, and nothing is paid.
    tap(screen::control("upgrade"));
    awaitPopup("premiumShopPopup");
    settle();
    EXPECT_FALSE(openBook());
    // The same values as after the first upgrade: the refused one must not take a part of its
    // price.
    EXPECT_EQ(stock("storage"), 300);
    EXPECT_EQ(stock("gold"), 7000);
}

TEST_F(WarehouseJourney, AFullStorageOpensTheBookOnItsBar) {
    start("grown");
    G::eventBus->dispatchEvent(shell::ShowMeEvent(shell::ShowMeKind::WAREHOUSE, nullptr, "full"));
    // Ten frames in, the pulse is still running; settle() below plays on until it has ended.
    frame(10);
    EXPECT_GT(fullText()->alpha(), 0.5) << "the bar pulses with the word";
    settle();
    const Ref<ui::Book> book = openBook();
    ASSERT_TRUE(book);
    EXPECT_EQ(book->getCurrentPageIndex(), 0);
    EXPECT_FALSE(fullText()) << "three pulses, and the word is gone";
}

TEST_F(WarehouseJourney, AnExpandHintPointsAtTheUpgradeButton) {
    start("grown");
    const auto requirement =
        make<script::RequirementTargetDescriptor>(Value::list({"warehouse", "expand"}), Value::list());
    requirement->fillUriDetails();
    const shell::ShowMeEvent hint(shell::ShowMeKind::REQUIREMENT, nullptr, Value::handle(*requirement));
    G::eventBus->dispatchEvent(hint);
    // Read right after dispatchEvent(), before a frame is played, so the hint has to be taken
    // during the dispatch and not later.
    EXPECT_TRUE(hint.isStopped()) << "the book takes the hint even while it is closed";
    settle();
    ASSERT_TRUE(openBook());
    // The arrow hangs beside the button and not below it, so the children of the button's parent
    // are searched.
    const Ref<vexlin::Node> group = screen::control("upgrade")->node().parent();
    bool pointed = false;
    for (const Ref<vexlin::Node>& child : group->children())
        pointed = pointed || static_cast<bool>(child.as<quests::Arrow>());
    EXPECT_TRUE(pointed);
}

TEST_F(WarehouseJourney, ReachedUpgradesCountOnceAcrossRestartsAndReloads) {
    start("grown");
    // 200 of storage has reached the shed and the barn.
    EXPECT_EQ(reachedUpgrades(), 2u);
    // If loading added the two entries again beside the saved ones, the count would rise above 2
    // here.
    reload();
    EXPECT_EQ(reachedUpgrades(), 2u);
    restart();
    EXPECT_EQ(reachedUpgrades(), 2u);
}

} // namespace
} // namespace zanderly
