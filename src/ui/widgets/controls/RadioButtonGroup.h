#pragma once

#include "gui/GUIContainer.h"
#include "gui/IInputComponent.h"

namespace zanderly::ui {

/// One choice of a `RadioButtonGroup`.
class IRadioButton : public virtual Object {
public:
    // A sliding finger has come to the button, or has left it or lifted.
    virtual void onSelected() {}
    virtual void onDeselected() {}

    virtual std::string id() const = 0;
    /// Shown only while the button is selected.
    virtual gui::GUIContainer& onGraphic() const = 0;
    /// Always shown, and the touch area.
    virtual gui::GUIContainer& offGraphic() const = 0;
};

/// Buttons of which one is selected, such as tabs. Their owner places their graphics.
class RadioButtonGroup : public gui::GUIContainer, public gui::IInputComponent {
public:
    /// With a node, a finger that starts below that node selects by sliding. Without one, taps select.
    explicit RadioButtonGroup(Weak<vexlin::Node> continuousSelectionNode = {})
        : _continuousNode(std::move(continuousSelectionNode)) {}

    /// Fires with the id of the newly selected button.
    Signal<const Value&> selected;

    void addButtonToGroup(std::string_view id, gui::GUIContainer& onGraphic, gui::GUIContainer& offGraphic);
    void addCustomButtonToGroup(IRadioButton& button);
    void select(int index);

    /// The selected button's id, or null.
    Value getValue() const override;
    Signal<const Value&>& onValueChanged() override { return selected; }

    void dispose() override;

protected:
    void constructed() override;

private:
    std::optional<int> buttonUnderFinger() const;
    /// Answers whether the selection changed.
    bool changeTo(int index);
    void onTouchBegin();
    void onTouchMove();
    void onTouchEnd();

    std::vector<Ref<IRadioButton>> _buttons;
    int _selectedIndex = -1;
    Weak<vexlin::Node> _continuousNode;
    bool _sliding = false;
};

} // namespace zanderly::ui
