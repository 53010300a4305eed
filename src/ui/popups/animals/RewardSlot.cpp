/*
 * Builds a reward's icon and a number beside it, which sits in a container of its own so that it
 * can be scaled alone.
 */
#include "ui/popups/animals/RewardSlot.h"

#include "gui/GUIUtil.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::ui {
namespace {

constexpr Point kNumberAt{105, 0};
constexpr Rect kNumberBox{-35, -30, 150, 60};

} // namespace

void RewardSlot::constructed() {
    GUIContainer::constructed();
    add(makeIcon());
    _number = add(make<GUIContainer>(), kNumberAt);
    _text = gui::GUIUtil::addLabel(*_number, "", "buttons_40", kNumberBox, gui::HAlign::Left);
    setAmount(_amount);
}

// The text field is made in `constructed`, so this has to be called after that.
void RewardSlot::setAmount(int amount) {
    _amount = amount;
    _text->setText("x" + std::to_string(amount));
}

Ref<gui::GUIImage> RewardSlot::makeIcon() const {
    return gui::icon(G::cnt->getData(T::PROPERTIES, _resourceId)["img"].textOr(), true);
}

} // namespace zanderly::ui
