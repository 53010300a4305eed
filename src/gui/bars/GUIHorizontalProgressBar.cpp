/*
 * Adds the text field that the base class reaches through `getLabel`.
 */
#include "gui/bars/GUIHorizontalProgressBar.h"

#include "gui/text/GUITextField.h"

namespace zanderly::gui {
namespace {

constexpr double kLabelMargin = 5;

} // namespace

GUIHorizontalProgressBar& GUIHorizontalProgressBar::addTextField(std::string_view textStyle, double height,
                                                                 std::string_view text, HAlign hAlign) {
    // The field is centred on the bar's axis: a size of 200 and a height of 20 give a width of 190
    // at (5, -10).
    _label = add(make<GUITextField>(textStyle, size() - 2 * kLabelMargin, height, text), {kLabelMargin, -height / 2});
    _label->setHAlign(hAlign);
    _label->setVAlign(VAlign::Middle);
    return *this;
}

} // namespace zanderly::gui
