#pragma once

#include "gui/Elements.h"

namespace zanderly::ui {

class ExtinctionMeter;

/// The count under an extinction meter, against its full scale, in the style of the tier that the count is in.
class ExtinctionText final : public gui::GUIContainer {
public:
    /// Starts at the meter's amount and tier.
    explicit ExtinctionText(const ExtinctionMeter& meter);

    int getAmount() const { return _amount; }
    /// Climbs at most one tier.
    void setAmount(int amount);

    /// Scaling this pulses the count about its middle.
    gui::GUIContainer& count() const { return *_count; }

private:
    void constructed() override;
    std::string style() const { return _tiersData[_currentTierIndex]["text_style"].textOr(); }
    void showCount();

    int _amount;
    Value _tiersData;
    std::size_t _currentTierIndex;
    Ref<gui::GUIContainer> _count;
    Ref<gui::GUITextField> _countField;
    Ref<gui::GUITextField> _endField;
};

} // namespace zanderly::ui
