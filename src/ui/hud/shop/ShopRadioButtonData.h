#pragma once

#include "ui/widgets/controls/RadioButtonGroup.h"

namespace zanderly::ui {

/// One tab of the shop, which shows its title while a finger is on it.
class ShopRadioButtonData final : public IRadioButton {
public:
    /// The tab is a row of "shop_tabs".
    ShopRadioButtonData(const Value& tab, gui::GUIContainer& front, gui::GUIContainer& back)
        : _id(tab["id"].toText()), _front(front), _back(back) {}

    void onSelected() override;
    void onDeselected() override;

    std::string id() const override { return _id; }
    gui::GUIContainer& onGraphic() const override { return *_front; }
    gui::GUIContainer& offGraphic() const override { return *_back; }

private:
    std::string _id;
    Ref<gui::GUIContainer> _front;
    Ref<gui::GUIContainer> _back;
};

} // namespace zanderly::ui
