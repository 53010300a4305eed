#pragma once

#include "base/Text.h"
#include "script/behaviours/BaseObjectController.h"
#include "world/objects/AdditionalViews.h"

#include <optional>

namespace zanderly::shell {
class ShowMeEvent;
}

namespace zanderly::behaviours {

class AnimalUpdate;

/// Makes an object an animal of the table "animal_details", whose trust and donation change over time.
class ControllerAnimal final : public script::BaseObjectController {
public:
    static constexpr std::string_view kKind = "controller_animal";

    // Its initializers.
    static constexpr std::string_view RELEASE_ANIMAL = "release_animal";
    static constexpr std::string_view CLAIM_DONATION = "claim_donation";
    static constexpr std::string_view DISCOVER = "discover";

    // Properties of the animal. Each rate is its modifier times its multiplier.
    static constexpr std::string_view TRUST = "trust";
    static constexpr std::string_view TRUST_MODIFIER = "trust_modifier";
    static constexpr std::string_view TRUST_MODIFIER_MULTIPLIER = "trust_modifier_multiplier";
    static constexpr std::string_view DONATION = "donation";
    static constexpr std::string_view DONATION_MODIFIER = "donation_modifier";
    static constexpr std::string_view DONATION_MULTIPLIER = "donation_multiplier";
    static constexpr std::string_view ADD_TIME = "add_time";

    /// Where the unlocked articles of every animal persist: `{ARTICLES, UNLOCKED}`.
    static constexpr std::string_view ARTICLES = "animal_articles";
    static constexpr std::string_view UNLOCKED = "unlocked";

    /// The parameter that says in how many seconds a donation grows by its rate.
    static constexpr std::string_view kDonationInterval = "animal_donation_update_interval";

    using BaseObjectController::BaseObjectController;

    script::Result setData(const Value& data) override;
    Value getStoredData() const override;
    Ref<script::IInterfaceDescriptor> getInterfaceDescriptor() override;
    void destroy() override;

    const std::string& getId() const { return _id; }
    /// Its row of "animal_details".
    const Value& details() const { return _details; }
    /// In seconds; 0 for an animal that has not come to a shelter.
    std::int32_t getShelteredTime() const;

    // The "current" ones include the change that is running.
    std::int32_t getTrust() const { return whole(TRUST); }
    std::int32_t getCurrentTrust() const { return currentValue(TRUST); }
    std::int32_t getTrustModifier() const { return product(TRUST_MODIFIER, TRUST_MODIFIER_MULTIPLIER); }
    double getCurrentTrustModifier() const { return currentModifier(TRUST, getTrustModifier()); }
    std::int32_t getDonation() const { return whole(DONATION); }
    std::int32_t getCurrentDonation() const { return currentValue(DONATION); }
    std::int32_t getDonationModifier() const { return product(DONATION_MODIFIER, DONATION_MULTIPLIER); }
    double getCurrentDonationModifier() const { return currentModifier(DONATION, getDonationModifier()); }

    /// What has been added in this frame.
    std::int32_t getTrustIncome() const { return _trustIncome; }
    /// When the running change of `TRUST` or `DONATION` ends; 0 if none runs.
    std::uint32_t getUpdateTimeout(std::string_view kind) const;

    Value getReleaseRewardsDrop() const { return _details["release_rewards"]; }
    /// The guaranteed part, as a resource list.
    Value getReleaseRewards() const;

    void addTrust(std::int32_t income);
    void claimDonation();

    // Store the running change's value and end it. They answer the seconds that it ran, if there was one.
    std::optional<std::int32_t> updateTrust() { return update(TRUST); }
    std::optional<std::int32_t> updateDonation();

    void queueTrustUpdate(double modifier) { queueUpdate(TRUST, modifier); }
    void queueDonationUpdate(std::int32_t modifier) { queueUpdate(DONATION, modifier); }

private:
    std::int32_t whole(std::string_view property) const;
    std::int32_t product(std::string_view first, std::string_view second) const;
    Ref<AnimalUpdate> running(std::string_view kind) const;
    std::int32_t currentValue(std::string_view kind) const;
    double currentModifier(std::string_view kind, double otherwise) const;
    std::optional<std::int32_t> update(std::string_view kind);
    void queueUpdate(std::string_view kind, double modifier);

    bool isDonationFull() const;
    void showDonationIndicator();
    /// Points at the animal for a requirement to unlock one of its articles.
    void showArticle(const shell::ShowMeEvent& event);
    void resetTrustIncome() { _trustIncome = 0; }

    std::string _id;
    Value _details;
    text::Map<Ref<AnimalUpdate>> _updates;
    world::WorldObjectViewId _viewId;
    std::int32_t _trustIncome = 0;
};

} // namespace zanderly::behaviours
