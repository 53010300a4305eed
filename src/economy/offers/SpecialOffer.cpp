/*
 * Works out what an offer is worth, how that reads as a percentage and which of two offers is
 * preferred. Use is reported through a weak reference, so an offer may outlive its manager. The
 * plain BaseOffer methods throw, which leaves the values to its subclasses.
 */
#include "economy/offers/SpecialOffer.h"

#include "base/Numbers.h"
#include "economy/offers/SpecialOffersManager.h"

#include <stdexcept>

namespace zanderly::economy {
namespace {

std::int32_t hundredths(double value) {
    return toInt32(value * 100);
}

void reportUsed(const Weak<SpecialOffersManager>& manager, std::string_view id) {
    if (manager)
        manager->offerUsed(id);
}

} // namespace

std::int32_t BaseOffer::getPercentBonusValue() const {
    const double value = getValue();
    // A factor of 1.5 gives 150 - 100 = 50, and 0.75 gives 100 - 75 = 25. The result has no sign,
    // so getPromotionText adds it by the same comparison with 1.
    return value > 1 ? hundredths(value) - 100 : 100 - hundredths(value);
}

std::string BaseOffer::getPromotionText() const {
    return (getValue() > 1 ? "+" : "-") + std::to_string(getPercentBonusValue()) + "%";
}

bool BaseOffer::containsOffer(std::string_view) const {
    throw std::logic_error("override it");
}

double BaseOffer::getValue() const {
    throw std::logic_error("override it");
}

void BaseOffer::offerUsed() {
    throw std::logic_error("override it");
}

Ref<SpecialOffer> SpecialOffer::createEmptyOffer() {
    // It has no manager, so reporting its use reaches nobody.
    return make<SpecialOffer>(std::string(EMPTY_OFFER), Value(), 0, 1);
}

void SpecialOffer::offerUsed() {
    reportUsed(_manager, _id);
}

void SpecialOffer::updateData(double value, double extraTime) {
    _endTime += extraTime;
    // A discount at 0.8 updated with 0.7 becomes 0.7, while a bonus at 1.5 updated with 1.2 stays.
    _value = type() == DISCOUNT ? std::min(_value, value) : std::max(_value, value);
}

std::int32_t SpecialOffer::endTimeComparator(const SpecialOffer& a, const SpecialOffer& b) {
    return toInt32(a._endTime - b._endTime);
}

std::int32_t SpecialOffer::discountComparator(const SpecialOffer& a, const SpecialOffer& b) {
    // A factor of 0.75 against the empty offer's 1 gives 75 - 100 = -25, so the deeper discount is
    // preferred.
    return toInt32(a.getValue() * 100 - b.getValue() * 100);
}

std::int32_t SpecialOffer::multiplicationComparator(const SpecialOffer& a, const SpecialOffer& b) {
    return toInt32(b.getValue() * 100 - a.getValue() * 100);
}

std::int32_t SpecialOffer::purchaseComparator(const SpecialOffer& a, const SpecialOffer& b) {
    // An empty offer loses whatever the other is worth, even to a factor below 1.
    if (a.isEmpty())
        return 1;
    if (b.isEmpty())
        return -1;
    return toInt32(b.getValue() * 100 - a.getValue() * 100);
}

void MultiOffer::addOffer(const SpecialOffer& offer) {
    if (_ids.empty()) {
        _type = offer.type();
        _manager = offer.manager();
    } else if (offer.type() != _type)
        throw std::logic_error("Cannot add offers of different types!");
    _ids.push_back(offer.id());
    // Only the part beyond 1 is added: 1.5 and 1.25 make 1.75, not the product 1.875.
    _value += offer.getValue() - 1;
}

bool MultiOffer::containsOffer(std::string_view id) const {
    return std::ranges::find(_ids, id) != _ids.end();
}

void MultiOffer::offerUsed() {
    for (const std::string& id : _ids)
        reportUsed(_manager, id);
}

} // namespace zanderly::economy
