/*
 * Asks for payments that the player cannot meet and follows the popup that lists what is missing.
 * The fixture's payment counts its completions in a field, so each test can tell a purchase that
 * went through from one that was merely offered. Prices come from property rows, some of them put
 * in by the tests, and the results are read from the stock, the texts on the screen and what the
 * server heard.
 */
#include "base/Json.h"
#include "economy/costs/CostUtil.h"
#include "economy/costs/Packets.h"
#include "quests/progress/ResourceProgressDescriptor.h"
#include "script/properties/PlayerProperties.h"
#include "shell/EventBus.h"
#include "shell/T.h"
#include "shell/events/ShowMeEvent.h"
#include "support/Journey.h"

namespace zanderly {
namespace {

constexpr std::string_view kPopup = "missingRequirementsPopup";

/// A clover costs 2 gems. This gives experience a price too, of 1, so that two things can be bought at once.
void putExperienceOnSale() {
    Journey::putRow(T::PROPERTIES, R"({"id": "xp", "cost": [["premium", 1]]})");
}

class MissingRequirementsJourney : public Journey {
protected:
    // Returns only once the popup is up, so the cost must be more than the player holds. The
    // callback runs when the payment completes, which may be long after this method has returned,
    // or not at all.
    void tryToPay(std::string_view cost) {
        G::packets->getPacket(json::decode(cost))->charge("test", [this] { ++_paid; });
        awaitPopup(kPopup);
    }

    int _paid = 0;
};

TEST_F(MissingRequirementsJourney, APaidSkipBuysWhatIsMissingAndThenPaysOnce) {
    start();
    putExperienceOnSale();
    G::property->add("clover", 1);
    tryToPay(R"([["gold", 100], ["clover", 4], ["xp", 5]])");
    EXPECT_EQ(stock("gold"), 500);
    // One clover of 4 is held, so 3 are missing at 2 gems each, and 5 experience at 1 gem each: 3
    // * 2 + 5 * 1 = 11.
    EXPECT_THAT(screen::texts(), testing::IsSupersetOf({"1/4", "0/5", "\t11"}));

    tap(screen::control("skip"));
    wait(1s);
    EXPECT_EQ(_paid, 1);
    EXPECT_EQ(currentPopup(), "");
    // The 100 gold of the cost itself is taken once, 500 - 100. The gems fall from 20 by the 11 of
    // the skip, and the clovers end at 1 + 3 - 4 = 0.
    EXPECT_EQ(stock("gold"), 400);
    EXPECT_EQ(stock("premium"), 9);
    EXPECT_EQ(stock("clover"), 0);
    // Only the shortfall is bought, one message for each property in the order of the cost: 3
    // clovers, then 5 experience.
    EXPECT_EQ(server().heard("buy_property").at(0)["amount"], 3);
    EXPECT_EQ(server().heard("buy_property").at(1)["amount"], 5);
}

TEST_F(MissingRequirementsJourney, SlotsAndThePriceFollowThePlayersStock) {
    start();
    putExperienceOnSale();
    Value hinted;
    // Heard before the hints, which would clear the screen to point at a source.
    G::eventBus->addUnownedListener(
        shell::ShowMeEvent::TYPE,
        [&](const shell::ShowMeEvent& event) {
            hinted = event.getId();
            event.stopImmediatePropagation();
        },
        1);
    tryToPay(R"([["clover", 4], ["xp", 5]])");
    tap(screen::control("show"));
    EXPECT_EQ(hinted, "xp");

    G::property->add("clover", 2);
    wait(100ms);
    // The price falls with each gain: 2 clovers at 2 gems and 5 experience make 9, and once the
    // experience is there only the clovers' 4 remain.
    EXPECT_THAT(screen::texts(), testing::IsSupersetOf({"2/4", "\t9"}));
    G::property->add("xp", 5);
    wait(100ms);
    EXPECT_THAT(screen::texts(), testing::Contains("\t4"));
    G::property->add("clover", 2);
    // With nothing missing any more the popup goes by itself, yet the cost is not charged.
    EXPECT_EQ(currentPopup(), "");
    EXPECT_EQ(_paid, 0);
}

TEST_F(MissingRequirementsJourney, AnUnaffordableSkipChargesNothingAndShowsTheMissingCurrency) {
    start();
    putRow(T::PROPERTIES, R"({"id": "premium", "cost": [["gold", 1000]]})");
    tryToPay(R"([["clover", 11]])");
    tap(screen::control("skip"));
    awaitPopup(kPopup);
    // Eleven clovers at 2 gems come to 22, and the player holds 20. The popup now lists the gems
    // themselves as what is missing.
    EXPECT_TRUE(screen::shows("20/22"));

    tap(screen::control("close"));
    EXPECT_EQ(currentPopup(), "");
    EXPECT_EQ(stock("premium"), 20);
    EXPECT_EQ(_paid, 0);
}

TEST_F(MissingRequirementsJourney, ASkipThatCannotBePaidGivesNothing) {
    start();
    // Skips on the descriptor directly, with no popup between. The price is again 22 gems against
    // 20 held, so neither the stock nor the server may see a purchase.
    make<quests::ResourceProgressDescriptor>("clover", 11)->skip();
    wait(1s);
    EXPECT_EQ(stock("clover"), 0);
    EXPECT_TRUE(server().heard("buy_property").empty());
}

using MissingRequirementsScreens = ScreenJourney;
INSTANTIATE_WIDE_SCREENS(MissingRequirementsScreens);

TEST_P(MissingRequirementsScreens, TwoThingsMissing) {
    start();
    putExperienceOnSale();
    // The check fails at once and returns false, and the popup follows from the same call.
    EXPECT_FALSE(economy::CostUtil::checkAndCharge(json::decode(R"([["clover", 4], ["xp", 12]])"), "test"));
    awaitPopup(kPopup);
    screenshot("missing-requirements");
}

} // namespace
} // namespace zanderly
