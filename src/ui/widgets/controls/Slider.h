#pragma once

#include "gui/GUIContainer.h"
#include "gui/IInputComponent.h"

#include <array>

namespace zanderly::gui {
class GUIImage;
class GUITextField;
class GUITrigger;
} // namespace zanderly::gui

namespace zanderly::ui {

/// A knob on a track around the origin, with a button at each end that moves it by one step.
class Slider : public gui::GUIContainer, public gui::IInputComponent {
public:
    /// The buttons are the assets `buttonStyle` + "_less" and + "_more"; a positive offset moves both to the right.
    explicit Slider(bool showValue = true, bool buttonsVisible = true, std::string_view buttonStyle = "trigger",
                    double buttonsOffset = 0)
        : _showValue(showValue), _buttonsVisible(buttonsVisible), _buttonStyle(buttonStyle),
          _buttonsOffset(buttonsOffset) {}

    /// Fires with the new number.
    Signal<const Value&> onChanged;

    /// Always fires `onChanged`.
    void setup(double value, double minimum, double maximum, double step = 0.1);
    void enable() { setEnabled(true); }
    void disable() { setEnabled(false); }

    double currentValue() const { return _value; }
    Value getValue() const override { return _value; }
    Signal<const Value&>& onValueChanged() override { return onChanged; }

    /// What the finger drags.
    gui::GUIContainer& knob() const { return *_knob; }

protected:
    void constructed() override;

private:
    void addStepButton(std::string_view suffix, double x, double direction);
    void setEnabled(bool enabled);
    void stepBy(double direction);
    void changeTo(double value);
    void placeKnob();
    void updateText();
    double fingerX() const;
    void onDragStart();
    void onDrag();
    void onDragEnd();

    bool _showValue;
    bool _buttonsVisible;
    std::string _buttonStyle;
    double _buttonsOffset;

    double _value = 0;
    double _minimum = 0;
    double _maximum = 0;
    double _step = 0;

    /// The track runs that far to each side.
    double _halfLength = 0;
    double _lastTouchX = 0;
    double _dragOffset = 0;

    std::array<Ref<gui::GUIImage>, 2> _track;
    std::vector<Ref<gui::GUITrigger>> _buttons;
    Ref<gui::GUIContainer> _knob;
    Ref<gui::GUITextField> _valueText;
};

} // namespace zanderly::ui
