#pragma once

#include "base/Geometry.h"
#include "base/Object.h"

#include <string>

namespace zanderly::gui {
class GUITextField;
}

namespace zanderly::vexlin {
class Node;
}

namespace zanderly::ui {

class ExtinctionMeter;

/// A meter's amount against its tier's bound, as a text.
class ExtinctionMeterNumbers final : public virtual Object {
public:
    explicit ExtinctionMeterNumbers(ExtinctionMeter& meter);

    /// `at` is the top left corner of its box.
    void show(vexlin::Node& parent, Point at = {});
    /// For whoever has changed the meter's amount.
    void update();
    void hide();

    /// Empty while it is hidden.
    const Ref<gui::GUITextField>& textField() const { return _textField; }

private:
    Weak<ExtinctionMeter> _meter;
    Ref<gui::GUITextField> _textField;
    std::string _style;
};

} // namespace zanderly::ui
