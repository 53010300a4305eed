/*
 * Keeps at most one button selected by showing its on graphic and hiding the others'. Calls to
 * select, taps and sliding fingers all end in changeTo, which sets the graphics and the index and
 * dispatches selected only on a change. The node given at construction decides the mode: with one,
 * the group follows touches that start below it and finds the button by a hit test; without one,
 * each off graphic gets its own tap listener.
 */
#include "ui/widgets/controls/RadioButtonGroup.h"

#include "shell/G.h"
#include "shell/input/UserInputManager.h"

namespace zanderly::ui {
namespace {

/// A button that is no more than its id and graphics.
class ButtonData final : public IRadioButton {
public:
    ButtonData(std::string_view id, gui::GUIContainer& on, gui::GUIContainer& off) : _id(id), _on(on), _off(off) {}

    std::string id() const override { return _id; }
    gui::GUIContainer& onGraphic() const override { return *_on; }
    gui::GUIContainer& offGraphic() const override { return *_off; }

private:
    std::string _id;
    Ref<gui::GUIContainer> _on;
    Ref<gui::GUIContainer> _off;
};

} // namespace

void RadioButtonGroup::constructed() {
    GUIContainer::constructed();
    if (!_continuousNode)
        return;
    _continuousNode->addListener(vexlin::events::kTouchBegin, this, &RadioButtonGroup::onTouchBegin);
    _continuousNode->addListener(vexlin::events::kTouchEnd, this, &RadioButtonGroup::onTouchEnd);
    G::inputMgr->addEventListener(platform::TouchEvent::kMove, this, &RadioButtonGroup::onTouchMove);
}

void RadioButtonGroup::addButtonToGroup(std::string_view id, gui::GUIContainer& onGraphic,
                                        gui::GUIContainer& offGraphic) {
    addCustomButtonToGroup(*make<ButtonData>(id, onGraphic, offGraphic));
}

void RadioButtonGroup::addCustomButtonToGroup(IRadioButton& button) {
    button.onGraphic().setVisible(false);
    // The size before the append is the new button's index. It stays right because buttons are
    // only ever appended until dispose clears them.
    if (!_continuousNode)
        button.offGraphic().onTap(this, [this, index = static_cast<int>(_buttons.size())] { select(index); });
    _buttons.emplace_back(button);
}

void RadioButtonGroup::select(int index) {
    changeTo(index);
}

bool RadioButtonGroup::changeTo(int index) {
    // A bad index throws here, before anything has changed.
    const Ref<IRadioButton> chosen = _buttons.at(index);
    // Read before the loop shows the graphic, or a change could not be told from choosing the same
    // button again.
    const bool wasSelected = chosen->onGraphic().visible();
    for (const Ref<IRadioButton>& button : _buttons)
        button->onGraphic().setVisible(button == chosen);
    const int previous = std::exchange(_selectedIndex, index);
    if (wasSelected)
        return false;
    // Only a slide tells the buttons themselves; a tap or a plain select call just dispatches the
    // signal. On the first choice previous is -1 and there is nothing to deselect.
    if (_sliding) {
        if (previous >= 0)
            _buttons[previous]->onDeselected();
        chosen->onSelected();
    }
    selected.dispatch(chosen->id());
    return true;
}

Value RadioButtonGroup::getValue() const {
    return _selectedIndex < 0 ? Value::null() : Value(_buttons[_selectedIndex]->id());
}

std::optional<int> RadioButtonGroup::buttonUnderFinger() const {
    const Point finger = platform::stage().pointer();
    for (std::size_t index = 0; index < _buttons.size(); ++index) {
        if (_buttons[index]->offGraphic().node().getHitNode(finger.x, finger.y))
            return static_cast<int>(index);
    }
    return std::nullopt;
}

void RadioButtonGroup::onTouchBegin() {
    const std::optional<int> index = buttonUnderFinger();
    if (!index)
        return;
    _sliding = true;
    // A finger landing on the button already selected changes nothing, yet that button still has
    // to hear of it.
    if (!changeTo(*index))
        _buttons[*index]->onSelected();
}

void RadioButtonGroup::onTouchMove() {
    // Between buttons there is no index, and the last selection stays.
    if (const std::optional<int> index = _sliding ? buttonUnderFinger() : std::nullopt)
        select(*index);
}

void RadioButtonGroup::onTouchEnd() {
    if (std::exchange(_sliding, false))
        _buttons[_selectedIndex]->onDeselected();
}

void RadioButtonGroup::dispose() {
    GUIContainer::dispose();
    selected.removeAll();
    _buttons.clear();
    _selectedIndex = -1;
    _sliding = false;
}

} // namespace zanderly::ui
