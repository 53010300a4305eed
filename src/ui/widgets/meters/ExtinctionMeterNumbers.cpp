/*
 * Shows the meter's amount and the current tier's bound in a text field that lives from show to
 * hide. It does not follow the meter by itself: a change of amount appears at the next update,
 * which does nothing while hidden.
 */
#include "ui/widgets/meters/ExtinctionMeterNumbers.h"

#include "base/Text.h"
#include "gui/Elements.h"
#include "ui/widgets/meters/ExtinctionMeter.h"

namespace zanderly::ui {
namespace {

constexpr Size kBox{366, 54};

} // namespace

ExtinctionMeterNumbers::ExtinctionMeterNumbers(ExtinctionMeter& meter) : _meter(meter) {}

void ExtinctionMeterNumbers::show(vexlin::Node& parent, Point at) {
    hide();
    _style = _meter->currentTier()["text_style"].textOr();
    _textField = gui::label("", _style, kBox);
    _textField->setPosition(at);
    parent.addChild(_textField->node());
    update();
}

void ExtinctionMeterNumbers::update() {
    if (!_textField)
        return;
    const Value tier = _meter->currentTier();
    // The exchange stores the new style and yields the old one, so the field is restyled only when
    // the two differ.
    if (const std::string style = tier["text_style"].textOr(); std::exchange(_style, style) != style)
        _textField->setStyle(style);
    _textField->setText(text::format("{}/{}", _meter->currentAmount(), tier["value"]));
}

void ExtinctionMeterNumbers::hide() {
    if (const Ref<gui::GUITextField> field = std::exchange(_textField, nullptr)) {
        field->node().detachFromParent();
        field->dispose();
    }
}

} // namespace zanderly::ui
