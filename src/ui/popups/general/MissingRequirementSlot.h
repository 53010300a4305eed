#pragma once

#include "gui/GUIContainer.h"

namespace zanderly::gui {
class GUITrigger;
}
namespace zanderly::script {
class ProgressDescriptor;
}

namespace zanderly::ui {

/// One thing that the player lacks, as a button that shows where to get it. It destroys its descriptor when it goes.
class MissingRequirementSlot final : public gui::GUIContainer {
public:
    explicit MissingRequirementSlot(script::ProgressDescriptor& descriptor);

    script::ProgressDescriptor& getDesc() const { return *_descriptor; }
    void dispose() override;

private:
    void constructed() override;
    std::vector<Ref<vexlin::Node>> touchNodes() const override;
    void showText();

    Ref<script::ProgressDescriptor> _descriptor;
    Ref<gui::GUITrigger> _button;
};

} // namespace zanderly::ui
