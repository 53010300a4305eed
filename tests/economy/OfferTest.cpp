/*
 * Checks time-limited offers at two levels: single offers with their percentages, sums, updates
 * and comparators, and the manager that runs them against the clock. The fixture sets the clock to
 * kNow, creates the manager and records the ids it reports as finished. Tests then load or trigger
 * offers, move the clock and dispatch its timer by hand to bring offers to their end. The expected
 * lists are ordered, so they fix the sequence of offers and events as well as their content.
 */
#include "economy/offers/SpecialOffer.h"
#include "economy/offers/SpecialOffersManager.h"
#include "shell/TimeManager.h"
#include "support/ScriptTest.h"

namespace zanderly::economy {
namespace {

using testing::ElementsAre;

constexpr double kNow = 1'000'000;

class Offers : public ScriptTest {
protected:
    Offers() {
        startScripts();
        G::timeMgr->init(kNow);
        listen();
    }

    /// Again after each init, which drops the listeners.
    void listen() {
        offers->offerFinished.add(offers.get(), [this](const std::string& id) { finished.push_back(id); });
    }

    std::vector<std::string> ids() const {
        std::vector<std::string> active;
        for (const Ref<SpecialOffer>& offer : offers->activeOffers())
            active.push_back(offer->id());
        return active;
    }

    // The end time is kNow itself, so any time added later counts from there.
    static Ref<SpecialOffer> offer(std::string_view type, double value) {
        return make<SpecialOffer>(std::string(type), Value::record({{"type", type}}), kNow, value);
    }

    const Ref<SpecialOffersManager> offers = make<SpecialOffersManager>();
    std::vector<std::string> finished;
};

TEST_F(Offers, TheValueReadsAsAPercentage) {
    // The percentage is the distance from 1: 0.75 gives 25 and 1.07 gives 7. Only a value above 1
    // takes the plus sign, which is why exactly 1 reads as -0%.
    const struct {
        double value;
        std::int32_t percent;
        const char* text;
    } cases[] = {{1.5, 50, "+50%"}, {0.75, 25, "-25%"}, {1, 0, "-0%"}, {1.07, 7, "+7%"}, {0.3, 70, "-70%"}};
    for (const auto& [value, percent, text] : cases) {
        EXPECT_EQ(offer("discount", value)->getPercentBonusValue(), percent) << value;
        EXPECT_EQ(offer("discount", value)->getPromotionText(), text) << value;
    }
    EXPECT_EQ(SpecialOffer::createEmptyOffer()->getValue(), 1);
    EXPECT_THROW(make<BaseOffer>()->getValue(), std::logic_error);
}

TEST_F(Offers, OffersOfAKindAddUp) {
    const auto discounts = make<MultiOffer>();
    // Reductions are summed, not multiplied: 1 - 0.2 - 0.1 = 0.7, where a product would give 0.72.
    discounts->addOffer(*offer("discount", 0.8));
    discounts->addOffer(*offer("discount", 0.9));
    EXPECT_NEAR(discounts->getValue(), 0.7, 1e-9);
    // An offer of another kind is refused, and the two already held stay as they were.
    EXPECT_THROW(discounts->addOffer(*offer("purchase", 1.5)), std::logic_error);
    EXPECT_EQ(discounts->ids().size(), 2U);

    const auto bonuses = make<MultiOffer>();
    bonuses->addOffer(*offer("purchase", 1.5));
    bonuses->addOffer(*offer("purchase", 1.2));
    EXPECT_NEAR(bonuses->getValue(), 1.7, 1e-9);
    EXPECT_TRUE(bonuses->containsOffer("purchase"));
}

TEST_F(Offers, TheBetterValueAndTheLongerTimeAreKept) {
    const Ref<SpecialOffer> discount = offer("discount", 0.8);
    // For a discount the lower value is better, so 0.9 is ignored, but its 60 still moves the end.
    // With the second update that makes kNow + 120.
    discount->updateData(0.9, 60);
    EXPECT_EQ(discount->getValue(), 0.8);
    discount->updateData(0.5, 60);
    EXPECT_EQ(discount->getValue(), 0.5);
    EXPECT_EQ(discount->endTime(), kNow + 120);
    const Ref<SpecialOffer> bonus = offer("drop_multiplication", 1.5);
    bonus->updateData(1.2, 0);
    EXPECT_EQ(bonus->getValue(), 1.5);
    bonus->updateData(2, 0);
    EXPECT_EQ(bonus->getValue(), 2);
}

TEST_F(Offers, TheComparatorsPreferTheBetterOffer) {
    const Ref<SpecialOffer> empty = SpecialOffer::createEmptyOffer();
    EXPECT_LT(SpecialOffer::discountComparator(*offer("discount", 0.8), *empty), 0);
    // A difference of 0.005 counts as equal, while the 0.2 above does not.
    EXPECT_EQ(SpecialOffer::discountComparator(*offer("discount", 0.995), *empty), 0);
    EXPECT_LT(SpecialOffer::purchaseComparator(*offer("purchase", 0.5), *empty), 0);
    EXPECT_EQ(SpecialOffer::purchaseComparator(*empty, *offer("purchase", 2)), 1);
    EXPECT_LT(SpecialOffer::multiplicationComparator(*offer("purchase", 2), *offer("purchase", 1.5)), 0);
    EXPECT_EQ(SpecialOffer::endTimeComparator(*offer("a", 1), *offer("b", 1)), 0);
    EXPECT_TRUE(SpecialOffer::isOffer(*offer("a", 1), 0, {}, "a"));
    EXPECT_FALSE(SpecialOffer::isOffer(*offer("a", 1), 0, {}, "b"));
}

TEST_F(Offers, OffersRunSoonestFirstAndEndOnTime) {
    // The offer "gone" ends exactly at kNow and so is already over. The other two are listed by
    // end time, not in the order of the data.
    G::playerState.set("special_offers", parse(R"([{"id": "late", "value": 0.5, "end_time": 1000100},
        {"id": "gone", "value": 0.5, "end_time": 1000000}, {"id": "soon", "value": 2, "end_time": 1000010}])"));
    offers->init();
    listen();
    EXPECT_THAT(ids(), ElementsAre("soon", "late"));

    offers->triggerNewOffer("soon", 3, 200);
    // The added time puts the end of "soon" behind that of "late", but the list keeps its order
    // until a new offer comes in below.
    EXPECT_THAT(ids(), ElementsAre("soon", "late"));
    EXPECT_EQ(offers->activeOffers()[0]->getValue(), 3);
    std::vector<std::string> added;
    offers->offerAdded.add(offers.get(), [&](const std::string& id) { added.push_back(id); });
    offers->triggerNewOffer("new", 1.5, 50);
    EXPECT_THAT(ids(), ElementsAre("new", "late", "soon"));
    EXPECT_THAT(added, ElementsAre("new"));

    // "late" ends at 1000100, exactly the new time, so an offer is over once the clock reaches its
    // end.
    G::timeMgr->init(kNow + 100);
    G::timeMgr->timer.dispatch();
    EXPECT_THAT(finished, ElementsAre("new", "late"));
    // Cancelling reports an offer as finished too, although its time is not up.
    offers->cancelOffer("soon");
    EXPECT_THAT(finished, ElementsAre("new", "late", "soon"));
    EXPECT_THAT(ids(), testing::IsEmpty());
}

TEST_F(Offers, NoQueryFindsAnOfferYet) {
    offers->triggerNewOffer("sale", 0.5, 100);
    // "sale" is running, yet the queries answer with the empty offer and its neutral value 1,
    // never with null.
    EXPECT_EQ(offers->getDiscountOffer("p", "iap_packets")->id(), SpecialOffer::EMPTY_OFFER);
    EXPECT_EQ(offers->getPurchaseOffer()->getValue(), 1);
    EXPECT_EQ(offers->getChestOffer()->getValue(), 1);
    EXPECT_EQ(offers->getPackageMultiplicationOffer("pack")->getValue(), 1);
    EXPECT_TRUE(offers->getAllActiveOffersFromCategory("discount").empty());
    offers->removeShortestOfferFromCategory("discount");
    EXPECT_THAT(ids(), ElementsAre("sale"));

    // Each init starts afresh, listeners included.
    offers->init();
    EXPECT_THAT(ids(), testing::IsEmpty());
    // A length of 0 is over by the next tick. Nothing is recorded because listen() was not called
    // after this init.
    offers->triggerNewOffer("sale", 0.5, 0);
    G::timeMgr->timer.dispatch();
    EXPECT_THAT(finished, testing::IsEmpty());
}

} // namespace
} // namespace zanderly::economy
