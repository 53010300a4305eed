#pragma once

#include "gui/Elements.h"

namespace zanderly::ui {

/// One reward of a release: its icon, and its amount beside it.
class RewardSlot final : public gui::GUIContainer {
public:
    /// From a pair of property id and amount.
    explicit RewardSlot(const Value& reward) : _resourceId(reward[0].toText()), _amount(reward[1].toInt32()) {}

    const std::string& getResourceId() const { return _resourceId; }
    int getAmount() const { return _amount; }
    void setAmount(int amount);

    /// Another icon like its own, which can fade.
    Ref<gui::GUIImage> makeIcon() const;
    /// Scaling this pulses the number and leaves the icon still.
    gui::GUIContainer& number() const { return *_number; }

private:
    void constructed() override;

    std::string _resourceId;
    int _amount;
    Ref<gui::GUIContainer> _number;
    Ref<gui::GUITextField> _text;
};

} // namespace zanderly::ui
