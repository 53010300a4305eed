#pragma once

#include "base/Value.h"
#include "gui/GUIContainer.h"
#include "ui/widgets/meters/ExtinctionMeterDetails.h"
#include "ui/widgets/meters/ExtinctionMeterNumbers.h"

namespace zanderly::gui {
class GUIProgressBar;
}

namespace zanderly::ui {

/// Shows how far a species has come back from extinction, on a ladder of tiers around the origin.
class ExtinctionMeter : public gui::GUIContainer {
public:
    /// Reads the player's amount once. The id is that of a row of "animal_details".
    explicit ExtinctionMeter(std::string_view animalId);

    const std::string& id() const { return _id; }
    int currentAmount() const { return _amount; }
    Value currentTier() const { return _tiers[_tierIndex]; }
    Value lastTier() const { return _tiers[_tiers.size() - 1]; }
    /// The id of the property that it counts.
    const std::string& resource() const { return _resource; }

    ExtinctionMeterNumbers& numbers() const { return *_numbers; }
    ExtinctionMeterDetails& details() const { return *_details; }

    /// Fills at a pace at which the whole meter takes `fullTime` seconds. It leaves the numbers as they are.
    void updateBy(double gain, double fullTime = 2.5);

    void dispose() override;

protected:
    void constructed() override;

private:
    double boundOf(std::size_t tier) const { return _tiers[tier]["value"].toNumber(); }
    void climbTiers();
    void addBars(double length);

    std::string _id;
    std::string _resource;
    Value _tiers;
    int _amount;
    std::size_t _tierIndex = 0;
    /// By tier.
    std::vector<Ref<gui::GUIProgressBar>> _bars;
    Ref<ExtinctionMeterNumbers> _numbers;
    Ref<ExtinctionMeterDetails> _details;
};

} // namespace zanderly::ui
