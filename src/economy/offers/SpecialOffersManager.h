#pragma once

#include "base/Signal.h"
#include "base/Value.h"

#include <vector>

namespace zanderly::economy {

class MultiOffer;
class SpecialOffer;

/// The timed bonuses that the server granted the player, soonest ending first, and which of them applies where.
class SpecialOffersManager final : public virtual Object {
public:
    /// With the offer's id.
    Signal<const std::string&> offerAdded;
    Signal<const std::string&> offerFinished;

    /// Replaces all that an earlier call set up with the running offers of the player state.
    void init();
    /// Extends an active offer of that id, or starts one that runs for the time in seconds.
    void triggerNewOffer(const std::string& id, double value, double time);
    void cancelOffer(std::string_view id);
    void offerUsed(std::string_view) {}
    void removeShortestOfferFromCategory(std::string_view category);

    std::vector<Ref<SpecialOffer>> getAllActiveOffersFromCategory(std::string_view category) const;
    Ref<SpecialOffer> getDiscountOffer(std::string_view packetCode, std::string_view itemTable) const;
    Ref<MultiOffer> getPackageMultiplicationOffer(std::string_view packageId) const;
    Ref<SpecialOffer> getPurchaseOffer() const;
    Ref<SpecialOffer> getChestOffer() const;

    const std::vector<Ref<SpecialOffer>>& activeOffers() const { return _offers; }

private:
    /// Which offers a query takes. The server grants none of the kinds that the queries ask for, so none accepts.
    using Filter = bool (*)(const SpecialOffer& offer, std::size_t index, const std::vector<Ref<SpecialOffer>>& list,
                            const Value& arguments);

    void restartTimer();
    void checkOffers();
    void sortOffers();
    void removeFirst(std::string_view id);
    std::vector<Ref<SpecialOffer>> passing(Filter filter, const Value& arguments) const;
    Ref<SpecialOffer> best(Filter filter, const Value& arguments,
                           std::int32_t (*comparator)(const SpecialOffer&, const SpecialOffer&)) const;

    std::vector<Ref<SpecialOffer>> _offers;
    bool _checking = false;
};

} // namespace zanderly::economy
