#pragma once

#include "base/Value.h"

#include <vector>

namespace zanderly::economy {

class SpecialOffersManager;

/// What an offer or a group of offers of one kind gives: a factor, above 1 a bonus and below 1 a discount.
class BaseOffer : public virtual Object {
public:
    /// The bonus or discount in whole percent.
    std::int32_t getPercentBonusValue() const;
    /// "+50%" or "-25%".
    std::string getPromotionText() const;

    virtual bool containsOffer(std::string_view id) const;
    virtual double getValue() const;
    virtual void offerUsed();
    virtual void destroy() {}
};

/// One timed bonus that the server granted.
class SpecialOffer final : public BaseOffer {
public:
    static constexpr std::string_view EMPTY_OFFER = "SpecialOffer_EMPTY_OFFER";
    static constexpr std::string_view DISCOUNT = "discount";
    static constexpr std::string_view DROP_MULTIPLICATION = "drop_multiplication";
    static constexpr std::string_view PACKET_MULTIPLICATION = "packet_multiplication";
    static constexpr std::string_view PURCHASE = "purchase";
    static constexpr std::string_view CHEST_DEAL = "chest_deal";

    /// The end time is in seconds of the server's clock. The manager that grants the offer hears when it is used.
    SpecialOffer(std::string id, Value data, double endTime, double value, Weak<SpecialOffersManager> manager = {})
        : _id(std::move(id)), _data(std::move(data)), _endTime(endTime), _value(value), _manager(std::move(manager)) {}
    /// The offer that applies when none does: worth 1.
    static Ref<SpecialOffer> createEmptyOffer();

    const std::string& id() const { return _id; }
    const Value& data() const { return _data; }
    double endTime() const { return _endTime; }
    std::string type() const { return _data["type"].textOr(); }
    bool isEmpty() const { return _id == EMPTY_OFFER; }
    const Weak<SpecialOffersManager>& manager() const { return _manager; }

    bool containsOffer(std::string_view id) const override { return id == _id; }
    double getValue() const override { return isEmpty() ? 1 : _value; }
    void offerUsed() override;
    void destroy() override { _data = Value(); }
    /// Runs longer by the time, and keeps the better value: the smaller for a discount, the larger for the rest.
    void updateData(double value, double extraTime);

    // Each gives below 0 when the first is to be preferred.
    static std::int32_t endTimeComparator(const SpecialOffer& a, const SpecialOffer& b);
    static std::int32_t discountComparator(const SpecialOffer& a, const SpecialOffer& b);
    static std::int32_t multiplicationComparator(const SpecialOffer& a, const SpecialOffer& b);
    static std::int32_t purchaseComparator(const SpecialOffer& a, const SpecialOffer& b);
    /// A list filter that lets through the offer whose id is the argument.
    static bool isOffer(const SpecialOffer& offer, std::size_t, const std::vector<Ref<SpecialOffer>>&,
                        const Value& id) {
        return id.isText() && offer.id() == id.text();
    }

private:
    std::string _id;
    Value _data;
    double _endTime;
    double _value;
    Weak<SpecialOffersManager> _manager;
};

/// Offers of one kind taken together: their bonuses add up.
class MultiOffer final : public BaseOffer {
public:
    /// Throws for an offer of another kind than the first. The first offer's manager hears when they are used.
    void addOffer(const SpecialOffer& offer);

    bool containsOffer(std::string_view id) const override;
    double getValue() const override { return _value; }
    void offerUsed() override;
    const std::vector<std::string>& ids() const { return _ids; }

private:
    std::string _type;
    std::vector<std::string> _ids;
    double _value = 1;
    Weak<SpecialOffersManager> _manager;
};

} // namespace zanderly::economy
