#pragma once

#include "gui/GUIContainer.h"
#include "ui/widgets/controls/RadioButtonGroup.h"

namespace zanderly::gui {
class GUIImage;
class GUITextField;
} // namespace zanderly::gui

namespace zanderly::ui {

class Slider;
class SpeedUpBoost;

/// The slots of the speed-up popup, which serve it alone.
namespace speed_up {

/// One choice of the speed-up popup's row: a framed square that is also its own touch area.
class SlotContainer : public gui::GUIContainer, public IRadioButton {
public:
    explicit SlotContainer(SpeedUpBoost& speedUpBoost) : _speedUpBoost(speedUpBoost) {}

    /// Answers whether the speed-up was applied.
    virtual bool hasten(int) { return false; }
    virtual void onSelect(Slider&) {}
    virtual void onDeselect() {}
    /// The seconds that one unit takes off the wait.
    virtual double boostTime() const { return 0; }

    std::string id() const override { return containerId; }
    gui::GUIContainer& onGraphic() const override;
    gui::GUIContainer& offGraphic() const override;

protected:
    void constructed() override;

    Ref<SpeedUpBoost> _speedUpBoost;
    Ref<gui::GUIImage> _container;
    Ref<gui::GUIImage> _slotSelectedImage;
};

/// Ends the wait at once for its hasten cost, which it shows.
class SkipSlotContainer final : public SlotContainer {
public:
    static constexpr double RESOURCE_OFFSET = 80;

    SkipSlotContainer(SpeedUpBoost& speedUpBoost, Value cost) : SlotContainer(speedUpBoost), _cost(std::move(cost)) {}

    bool hasten(int amount) override;
    void onSelect(Slider& slider) override;
    void updateCost(const Value& cost);

private:
    void constructed() override;

    Value _cost;
    Ref<gui::GUIContainer> _costContainer;
};

/// Spends boost items of one kind, as many as the slider says.
class BoostSlotContainer final : public SlotContainer {
public:
    BoostSlotContainer(SpeedUpBoost& speedUpBoost, Value data);

    bool hasten(int amount) override;
    void onSelect(Slider& slider) override;
    void onDeselect() override;
    double boostTime() const override;

private:
    void constructed() override;
    void onSliderChanged(const Value& value);
    void showCount(int count);

    Value _data;
    int _count;
    Ref<gui::GUITextField> _countText;
    Weak<Slider> _slider;
};

} // namespace speed_up
} // namespace zanderly::ui
