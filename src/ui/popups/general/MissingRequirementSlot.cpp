/*
 * Wraps one progress descriptor in a button: a tap asks the descriptor to show the way, and each
 * update it signals rewrites the button's text.
 */
#include "ui/popups/general/MissingRequirementSlot.h"

#include "gui/Elements.h"
#include "script/uris/ProgressDescriptor.h"

namespace zanderly::ui {
namespace {

constexpr int kLargestIcon = 150;

} // namespace

MissingRequirementSlot::MissingRequirementSlot(script::ProgressDescriptor& descriptor) : _descriptor(descriptor) {}

void MissingRequirementSlot::constructed() {
    GUIContainer::constructed();
    _button = make<gui::GUITrigger>();
    _button->setStyle("trigger_sqr_showme").addTextField("numbers_40");
    add(_button->setIcon(_descriptor->getIconPath()).setMaxSize(kLargestIcon).create());
    _button->tapped.add(this, [this] { _descriptor->showMe(); });
    _descriptor->updated.add(this, &MissingRequirementSlot::showText);
    // The signal covers later changes only, so the first text is set by hand.
    showText();
}

std::vector<Ref<vexlin::Node>> MissingRequirementSlot::touchNodes() const {
    // Names the button's node alone, not that of the container around it.
    return {_button->node()};
}

void MissingRequirementSlot::showText() {
    _button->setText(_descriptor->getText());
}

void MissingRequirementSlot::dispose() {
    _descriptor->destroy();
    GUIContainer::dispose();
}

} // namespace zanderly::ui
