#pragma once

#include "ui/ingame_hud/buttons/InitializerButton.h"

namespace zanderly::gui {
class GUIImage;
class GUITextField;
} // namespace zanderly::gui

namespace zanderly::script {
class RequirementDescription;
}

namespace zanderly::ui {

class Widget;

/// A cell of the honeycomb whose face is dragged onto the object. It is locked and enabled as its initializer was when
/// it was made.
class DragButton : public InitializerButton {
public:
    explicit DragButton(script::Initializer& initializer);

    /// Neither locked nor disabled, and so fit to be picked.
    bool isActive() const { return !_locked && _enabled; }

    bool isDraggable() const override { return true; }
    void handleDrag(Point onStage) override;
    void handleDrop() override;
    void showTooltip() override;
    void dispose() override;

protected:
    void constructed() override;
    /// Adds the face, marks and texts over the cell.
    virtual void build();

    void addFace(Widget& face, gui::GUIContainer& parent);
    void addCell(gui::GUIContainer& parent);
    void addLock();
    /// Shows how far the requirement is met, for as long as the button lives.
    void addProgress(script::RequirementDescription& requirement, gui::GUIContainer& parent);

    /// What follows the finger.
    const Ref<gui::GUIContainer> _dragged = make<GUIContainer>();

private:
    void addOutline();
    void addPrice(const script::Initializer& initializer);
    Ref<gui::GUITextField> addText(std::string_view style, Size box, gui::GUIContainer& parent);

    bool _locked;
    bool _enabled;
    Ref<gui::GUIImage> _textBackground;
    Ref<script::RequirementDescription> _requirement;
};

/// Shows one requirement of an initializer, such as one material of a construction. The others trail behind it.
class RequirementButton final : public DragButton {
public:
    RequirementButton(script::Initializer& initializer, script::RequirementDescription& requirement);

    /// All buttons of the same initializer, this one included.
    void setGroup(const std::vector<Ref<RequirementButton>>& group);

    void handleDrag(Point onStage) override;
    void handleDrop() override;
    void showTooltip() override;

private:
    void build() override;

    Ref<script::RequirementDescription> _shown;
    std::vector<Weak<RequirementButton>> _others;
};

} // namespace zanderly::ui
