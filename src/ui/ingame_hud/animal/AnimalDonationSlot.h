#pragma once

#include "gui/Elements.h"

namespace zanderly::behaviours {
class ControllerAnimal;
}
namespace zanderly::gui {
class GUIProgressBar;
}
namespace zanderly::script {
class Initializer;
}

namespace zanderly::ui {

/// The coins that an animal has collected, and the button that claims them.
class AnimalDonationSlot final : public gui::GUIContainer {
public:
    /// Without an initializer the button does nothing.
    AnimalDonationSlot(behaviours::ControllerAnimal& animal, Ref<script::Initializer> claim);

    void update();

private:
    void constructed() override;
    void claim();

    Ref<behaviours::ControllerAnimal> _animal;
    Ref<script::Initializer> _initializer;
    Ref<gui::GUIProgressBar> _bar;
    Ref<gui::GUITextField> _progressText;
};

} // namespace zanderly::ui
