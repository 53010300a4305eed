#pragma once

#include "base/Value.h"
#include "gui/GUIContainer.h"

namespace zanderly::gui {
class GUIImage;
class GUIProgressBar;
class GUITextField;
} // namespace zanderly::gui

namespace zanderly::views {

/// An upright gauge of one modifier in percent, around its origin. A second bar behind the first previews a gain.
class ModifierProgress : public gui::GUIContainer {
public:
    /// From a row of the table "modifiers".
    explicit ModifierProgress(const Value& modifier);

    void setValue(double value);
    /// Lets the second bar rise to the value.
    void setTempValue(double value);

protected:
    std::vector<Ref<vexlin::Node>> touchNodes() const override;

private:
    Ref<gui::GUIProgressBar> addBar(const Value& style);
    void showPercentage(double value);
    void updateFullDisplay();

    double _maxValue;
    Ref<gui::GUIProgressBar> _boostBar;
    Ref<gui::GUIProgressBar> _valueBar;
    Ref<gui::GUIImage> _topFill;
    Ref<gui::GUIImage> _glass;
    Ref<gui::GUITextField> _valueText;
    Ref<gui::GUITextField> _fullText;
};

} // namespace zanderly::views
