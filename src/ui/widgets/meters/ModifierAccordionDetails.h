#pragma once

#include "base/Value.h"
#include "ui/widgets/layout/Accordion.h"

namespace zanderly::ui {

/// The panel to the right of a modifier's gauge: what it does, and its value against the maximum.
class ModifierAccordionDetails final : public gui::GUIContainer, public IAccordionDetailsDescriptor {
public:
    ModifierAccordionDetails(Value modifier, double value);

    Ref<gui::GUIContainer> create() override;
    int getSize() const override;

private:
    Value _modifier;
    double _value;
};

} // namespace zanderly::ui
