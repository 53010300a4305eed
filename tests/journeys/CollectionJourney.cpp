/*
 * Plays the collections feature through its popups: listing what is held, trading a set, waiting
 * for or skipping the exchange, and the banner that shows dropped finds. Nearly every test starts
 * from the "grown" save, so the expected counts depend on what that save holds. Results are read
 * from three sides: the texts on the screen, the player's stock and the reports that the local
 * server heard. The parameterised test at the end takes screenshots on wide screens.
 */
#include "journeys/EconomyJourney.h"

#include "base/Text.h"
#include "behaviours/economy/supply/ControllerSupplyCenter.h"
#include "economy/Statistics.h"
#include "economy/drops/DropManager.h"
#include "gui/buttons/GUITrigger.h"
#include "sandbox/server/LocalServer.h"
#include "shell/StageUtil.h"
#include "shell/T.h"
#include "shell/TimeManager.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupManager.h"

#include <algorithm>

namespace zanderly::sample {
namespace {

using CollectionJourney = Journey;
using CollectionScreens = ScreenJourney;
INSTANTIATE_WIDE_SCREENS(CollectionScreens);

constexpr std::string_view kShip = ui::PopupEnum::COLLECTIONS_POPUP;
constexpr std::string_view kBanner = ui::PopupEnum::COLLECTION_DROP_POPUP;

/// The trade buttons in sight, from the top down.
std::vector<Ref<gui::GUITrigger>> tradeButtons() {
    // Buttons scrolled off the stage are left out, so an index means a place on the screen and not
    // a fixed collection. Sorting by height makes index 0 the topmost, whatever order the search
    // returns.
    std::vector<Ref<gui::GUITrigger>> found;
    for (const Ref<gui::GUITrigger>& each : screen::all<gui::GUITrigger>())
        if (each->containerId == "trade" && each->visible() && each->derivedY() > 0 &&
            each->derivedY() < shell::StageUtil::stageHeight())
            found.push_back(each);
    std::ranges::sort(found, {}, [](const Ref<gui::GUITrigger>& each) { return each->derivedY(); });
    return found;
}

// Keeps the order in which the server heard them, and drops macro starts that came from anything
// but a collection.
std::vector<std::string> reportedExchanges(sandbox::LocalServer& server) {
    std::vector<std::string> ids;
    for (const Value& report : server.heard("macro_start"))
        if (report["initializer_type"] == "collections")
            ids.push_back(report["initializer_id"].toText());
    return ids;
}

void openShip(Journey& journey) {
    journey.tap(Journey::object("collector"));
    journey.awaitPopup(kShip);
    journey.settle();
}

TEST_F(CollectionJourney, TheFirstTabListsItsCollectionsWithWhatThePlayerHolds) {
    start("grown");
    openShip(*this);
    EXPECT_TRUE(screen::shows("Autumn walk"));
    EXPECT_TRUE(screen::shows("Meadow morning"));
    EXPECT_FALSE(screen::shows("Forest floor")) << "two in sight, the third below";
    // Each text is the number held over the number needed, so "0/1" marks the element that keeps a
    // set from being traded.
    EXPECT_THAT(screen::texts(), testing::IsSupersetOf({"2/1", "3/1", "0/1"}));
    ASSERT_EQ(tradeButtons().size(), 2U);
    EXPECT_TRUE(tradeButtons()[0]->mouseEnabled());

    // Starts 300 to the left of the second button, so that the drag takes hold of the list and not
    // of the button.
    const Point list = screen::pointOn(*tradeButtons()[1]) - Point{300, 0};
    drag(list, list - Point{0, 400});
    settle();
    EXPECT_TRUE(screen::shows("Forest floor"));

    tap(screen::control("tab_seaside"));
    settle();
    EXPECT_TRUE(screen::shows("Low tide"));
    EXPECT_FALSE(screen::shows("Autumn walk"));
}

TEST_F(CollectionJourney, ATradeTakesOneOfEachAndARunningExchangeOpensOnItsSlot) {
    start("grown");
    // Supplies the one element that the second collection lacks. The trade then takes one of each:
    // the ladybirds go from 3 to 2 and the snail shell from 1 to 0.
    G::property->add("snail_shell", 1);
    openShip(*this);
    tap(tradeButtons().at(1));
    EXPECT_EQ(currentPopup(), "");
    EXPECT_EQ(reportedExchanges(server()), (std::vector<std::string>{"meadow_morning"}));
    EXPECT_EQ(stock("ladybird"), 2);
    EXPECT_EQ(stock("snail_shell"), 0);

    restart(10s);
    openShip(*this);
    EXPECT_TRUE(screen::has("skip"));
    // Ten seconds away, and then the start's own time at the loader's pace.
    const auto showsSecondsLeft = [] {
        // The upper end, 50, allows for no time but the ten seconds away, and the lower end, 40,
        // leaves ten more for starting up.
        for (int left = 40; left <= 50; ++left)
            if (screen::shows(text::format("{}s", left)))
                return true;
        return false;
    };
    EXPECT_TRUE(showsSecondsLeft()) << "the time that is left";
    for (const Ref<gui::GUITrigger>& other : tradeButtons())
        EXPECT_FALSE(other->mouseEnabled()) << "one exchange at a time";

    const double gems = stock("premium");
    tap(screen::control("skip"));
    EXPECT_EQ(currentPopup(), "");
    EXPECT_LT(stock("premium"), gems);
    EXPECT_FALSE(server().heard("hasten").empty());
    wait(1s);
    EXPECT_EQ(G::statistics->getValue("collections_exchanged", "meadow_morning"), 1);
}

TEST_F(CollectionJourney, TheShipClosesWhenTheExchangeEndsWhileItIsOpen) {
    start("grown");
    openShip(*this);
    tap(tradeButtons().at(0));
    // Trading closes the ship, so it has to be opened again to be on the screen when the exchange
    // runs out.
    openShip(*this);
    EXPECT_TRUE(screen::has("skip"));
    wait(21s);
    EXPECT_EQ(currentPopup(), "");
}

TEST_F(CollectionJourney, FindsOfTwoCollectionsLandInTwoBannersOneAfterTheOther) {
    start("grown");
    tap(object("driftwood"));
    drag(screen::control("search_driftwood"), lookAt(object("driftwood")));
    wait(6s);
    awaitPopup(kBanner);
    EXPECT_TRUE(screen::shows("Autumn walk"));
    wait(4s);
    awaitPopup(kBanner);
    EXPECT_TRUE(screen::shows("Low tide"));
    // The banner opens with the count from before the find, and raises it to "2/1" once the
    // element has landed.
    EXPECT_TRUE(screen::shows("1/1"));
    wait(2s);
    EXPECT_TRUE(screen::shows("2/1")) << "the seashell has landed";
    wait(3s);
    EXPECT_EQ(currentPopup(), "");
}

TEST_F(CollectionJourney, ATouchEndsTheBannerEarlyWithTheCountsBeforeTheDrop) {
    start("grown");
    // The same element comes in two entries, 1 and 2. With the 2 already held, the stock must end
    // at 2 + 1 + 2 = 5 although the banner is cut short.
    G::dropMgr->dropAtScreenCenter(json::decode(R"([["acorn", 1], ["acorn", 2]])"));
    awaitPopup(kBanner);
    tapBeside(G::popwMgr->currentPopupContainer());
    wait(600ms);
    EXPECT_EQ(currentPopup(), "");
    EXPECT_EQ(stock("acorn"), 5) << "the drop stored them all the same";
}

TEST_F(CollectionJourney, AnElementWithoutItsPropertyIsAContentErrorAndTheShipStillOpens) {
    start("grown");
    // Puts in a row for the collection whose second element names no known property. The error
    // must be reported without keeping the popup from opening.
    putRow(T::COLLECTIONS, R"({"id": "autumn_walk", "elements": ["acorn", "ghost"]})");
    openShip(*this);
    EXPECT_FALSE(takeProblems().empty());
    EXPECT_EQ(currentPopup(), kShip);
    EXPECT_TRUE(screen::shows("Autumn walk"));
}

TEST_F(CollectionJourney, GoodsBoughtAtTheMarketCountOnceInTheirBanner) {
    start("grown");
    // The data is cloned and edited, then handed back through setData, so the market offers
    // exactly one acorn for 5 gold.
    Value stored = object("market")->controller<behaviours::ControllerSupplyCenter>()->getStoredData().clone();
    stored.set("last_draw_time", G::timeMgr->getCurrentTime());
    stored.set("items", json::decode(R"([{"id": "acorn", "index": 0, "amount": 1, "cost": [["gold", 5]]}])"));
    object("market")->controller<behaviours::ControllerSupplyCenter>()->setData(stored);
    tap(object("market"));
    awaitPopup(ui::PopupEnum::SUPPLY_CENTER_POPUP);
    tap(screen::control("buy"));
    wait(600ms);
    tap(screen::control("close"));
    awaitPopup(kBanner);
    EXPECT_THAT(screen::texts(), testing::Not(testing::Contains("3/1"))) << "2 before the purchase";
    wait(2s);
    EXPECT_THAT(screen::texts(), testing::Contains("3/1"));
    // With 2 held and 1 bought the banner must end at 3. A 4 would mean that the purchase was
    // counted twice, once in the stock and once in the banner.
    EXPECT_THAT(screen::texts(), testing::Not(testing::Contains("4/1")));
}

TEST_P(CollectionScreens, TheShipShowsEachTabAndTheBannerFallsIn) {
    start("grown");
    tap(object("collector"));
    awaitPopup(kShip);
    settle();
    screenshot("collections-woodland");
    tap(screen::control("tab_seaside"));
    settle();
    screenshot("collections-seaside");
    tap(screen::control("close"));
    settle();

    perform("leaf_pile", "search_leaves");
    wait(6s);
    awaitPopup(kBanner);
    wait(1500ms);
    screenshot("collection-drop");
}

} // namespace
} // namespace zanderly::sample
