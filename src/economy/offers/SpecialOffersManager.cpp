/*
 * Keeps the running offers of the player state, ends them by a timer and answers which offer
 * applies to a purchase. Granted, cancelled and expired offers change _offers, and the two signals
 * pass on the id. Queries run a filter over that list and then either choose one offer by a
 * comparator or combine those that passed. As the filters here refuse every offer, queries give
 * the empty offer, a group worth 1 or an empty list.
 */
#include "economy/offers/SpecialOffersManager.h"

#include "economy/offers/SpecialOffer.h"
#include "link/session/ClientToServer.h"
#include "shell/G.h"
#include "shell/TimeManager.h"

#include <algorithm>

namespace zanderly::economy {
namespace {

bool acceptsNone(const SpecialOffer&, std::size_t, const std::vector<Ref<SpecialOffer>>&, const Value&) {
    return false;
}

// Each query keeps a filter of its own, so that a kind of offer can be let in where it applies.
constexpr auto kDiscountFilter = acceptsNone;
constexpr auto kPackageMultiplicationFilter = acceptsNone;
constexpr auto kPurchaseFilter = acceptsNone;
constexpr auto kChestDealFilter = acceptsNone;
constexpr auto kCategoryFilter = acceptsNone;

} // namespace

void SpecialOffersManager::init() {
    // Others may still hold a reference to an old offer, and destroying it empties its data for
    // them too.
    for (const Ref<SpecialOffer>& offer : _offers)
        offer->destroy();
    _offers.clear();
    if (std::exchange(_checking, false))
        G::timeMgr->timer.remove(this, &SpecialOffersManager::checkOffers);
    // Listeners are dropped along with the offers, so whoever wants the signals has to subscribe
    // after this call.
    offerAdded.removeAll();
    offerFinished.removeAll();

    const double now = G::timeMgr->getCurrentTime();
    for (const Value record : G::playerState["special_offers"].items()) {
        const double endTime = record["end_time"].toNumber();
        // Offers that have run out are skipped silently, without offerFinished. One that ends
        // exactly now counts as over, as it does in checkOffers.
        if (endTime > now)
            _offers.push_back(
                make<SpecialOffer>(record["id"].toText(), record, endTime, record["value"].toNumber(), Weak(this)));
    }
    sortOffers();
    restartTimer();
}

void SpecialOffersManager::triggerNewOffer(const std::string& id, double value, double time) {
    const auto active =
        std::ranges::find_if(_offers, [&](const Ref<SpecialOffer>& offer) { return offer->id() == id; });
    // A running offer is updated in place, so the id is not listed a second time and offerAdded
    // stays silent.
    if (active != _offers.end())
        return (*active)->updateData(value, time);
    // The time is a duration: 600 granted at clock time 1000 ends at 1600.
    _offers.push_back(make<SpecialOffer>(id, Value::record({{"id", id}, {"value", value}}),
                                         G::timeMgr->getCurrentTime() + time, value, Weak(this)));
    // Sorting and the timer come before the signal, so that a listener finds the list in order.
    sortOffers();
    restartTimer();
    offerAdded.dispatch(id);
}

void SpecialOffersManager::cancelOffer(std::string_view id) {
    // The server is told even when no offer of that id is held here.
    removeFirst(id);
    G::c2s->cancel_offer(std::string(id));
}

void SpecialOffersManager::removeShortestOfferFromCategory(std::string_view category) {
    // The filtered list keeps the order of _offers, which is why the front one is taken as the
    // shortest.
    const std::vector<Ref<SpecialOffer>> offers = getAllActiveOffersFromCategory(category);
    if (!offers.empty())
        removeFirst(offers.front()->id());
}

void SpecialOffersManager::removeFirst(std::string_view id) {
    const auto found = std::ranges::find_if(_offers, [&](const Ref<SpecialOffer>& offer) { return offer->id() == id; });
    if (found == _offers.end())
        return;
    // This reference keeps the offer alive once it is erased. Destroying it clears the data but
    // not the id, which the signal still needs.
    const Ref<SpecialOffer> offer = *found;
    offer->destroy();
    _offers.erase(found);
    offerFinished.dispatch(offer->id());
}

void SpecialOffersManager::sortOffers() {
    // The sort is stable, so offers that compare as equal keep their earlier order.
    std::ranges::stable_sort(_offers, [](const Ref<SpecialOffer>& a, const Ref<SpecialOffer>& b) {
        return SpecialOffer::endTimeComparator(*a, *b) < 0;
    });
}

void SpecialOffersManager::restartTimer() {
    // Taking the old registration off first keeps checkOffers from being registered twice, and
    // with no offers the timer stays off.
    if (std::exchange(_checking, false))
        G::timeMgr->timer.remove(this, &SpecialOffersManager::checkOffers);
    if (_offers.empty())
        return;
    _checking = true;
    G::timeMgr->callAndAddToTimer(this, &SpecialOffersManager::checkOffers);
}

void SpecialOffersManager::checkOffers() {
    const double now = G::timeMgr->getCurrentTime();
    // The walk goes over a copy, because expired offers are erased from _offers on the way and
    // listeners may change it too. The copy also keeps each offer alive until its signal is out.
    for (const Ref<SpecialOffer>& offer : std::vector(_offers)) {
        if (offer->endTime() > now)
            continue;
        offer->destroy();
        std::erase(_offers, offer);
        offerFinished.dispatch(offer->id());
    }
}

std::vector<Ref<SpecialOffer>> SpecialOffersManager::passing(Filter filter, const Value& arguments) const {
    std::vector<Ref<SpecialOffer>> passed;
    for (std::size_t index = 0; index < _offers.size(); ++index)
        if (filter(*_offers[index], index, _offers, arguments))
            passed.push_back(_offers[index]);
    return passed;
}

Ref<SpecialOffer> SpecialOffersManager::best(Filter filter, const Value& arguments,
                                             std::int32_t (*comparator)(const SpecialOffer&,
                                                                        const SpecialOffer&)) const {
    // Starting from the empty offer means that the caller gets an offer and not null. The strict
    // comparison lets a candidate win only by being better, so among equals the earlier one stays.
    // With discountComparator, a factor of 1.25 gives 125 - 100 = 25 and is passed over.
    Ref<SpecialOffer> chosen = SpecialOffer::createEmptyOffer();
    for (const Ref<SpecialOffer>& candidate : passing(filter, arguments))
        if (comparator(*candidate, *chosen) < 0)
            chosen = candidate;
    return chosen;
}

std::vector<Ref<SpecialOffer>> SpecialOffersManager::getAllActiveOffersFromCategory(std::string_view category) const {
    return passing(kCategoryFilter, Value::list({category}));
}

Ref<SpecialOffer> SpecialOffersManager::getDiscountOffer(std::string_view packetCode,
                                                         std::string_view itemTable) const {
    return best(kDiscountFilter, Value::list({packetCode, itemTable}), &SpecialOffer::discountComparator);
}

Ref<MultiOffer> SpecialOffersManager::getPackageMultiplicationOffer(std::string_view packageId) const {
    // With nothing added, the group keeps its starting value of 1 and changes no amount.
    Ref<MultiOffer> offers = make<MultiOffer>();
    for (const Ref<SpecialOffer>& offer : passing(kPackageMultiplicationFilter, Value::list({packageId})))
        offers->addOffer(*offer);
    return offers;
}

Ref<SpecialOffer> SpecialOffersManager::getPurchaseOffer() const {
    return best(kPurchaseFilter, Value::list(), &SpecialOffer::purchaseComparator);
}

Ref<SpecialOffer> SpecialOffersManager::getChestOffer() const {
    // Chest deals are ranked as purchases are, with the larger factor first.
    return best(kChestDealFilter, Value::list(), &SpecialOffer::purchaseComparator);
}

} // namespace zanderly::economy
