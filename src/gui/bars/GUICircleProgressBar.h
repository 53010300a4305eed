#pragma once

#include "gui/images/GUIImage.h"

namespace zanderly::gui {

/// A disc around its origin that fills clockwise from the top.
class GUICircleProgressBar : public GUIContainer {
public:
    /// The asset shows the top right quarter, with its bottom left corner at the origin.
    explicit GUICircleProgressBar(std::string_view style) : _style(style) {}

    // Only `setValue` and `incrementValue` keep the value within the range.
    GUICircleProgressBar& setValues(double min, double max, double value);
    double value() const { return _value; }
    void setValue(double value);
    void incrementValue(std::uint32_t amount = 1) { setValue(_value + amount); }
    double minimum() const { return _minimum; }
    double maximum() const { return _maximum; }
    void setMaximum(double maximum) { setValues(_minimum, maximum, _value); }

protected:
    void constructed() override;

private:
    std::string _style;
    std::array<Ref<GUIImage>, 4> _quarters;
    double _minimum = 0;
    double _maximum = 0;
    double _value = 0;
};

} // namespace zanderly::gui
