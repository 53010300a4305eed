/*
 * Selecting a tab shows its title from the shop tab data in a small, untouchable tooltip beside
 * the back graphic, and deselecting removes the current tooltip.
 */
#include "ui/hud/shop/ShopRadioButtonData.h"

#include "gui/Elements.h"
#include "gui/MobileUIScale.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/T.h"
#include "ui/widgets/tooltip/Tooltip.h"

namespace zanderly::ui {
namespace {

constexpr Size kTitleBox{506, 52};
// Half the height upwards, here -26, so that the 52-unit box is centred on the container's origin.
constexpr Point kTitleAt{4, -kTitleBox.height / 2};
constexpr int kTooltipSize = 513;
constexpr Point kTooltipOffset{72, -10};

} // namespace

void ShopRadioButtonData::onSelected() {
    const std::string title = G::cnt->getLockit(G::cnt->getData(T::SHOP_TABS, _id)["title_text_id"]);
    const auto content = make<gui::GUIContainer>();
    content->add(gui::label(title, "buttons_40", kTitleBox), kTitleAt);
    // The offset is in GUI units and is scaled first: at 0.5, {72, -10} becomes {36, -5}.
    make<Tooltip>()
        ->setContainer(*content)
        .setStyleType(Tooltip::TOOLTIP_SMALL_STYLE)
        .setDimensions(kTooltipSize, Tooltip::HORIZONTAL_TOOLTIP_RIGHT)
        .setTouchable(false)
        .show(_back->node().derivedPosition() + kTooltipOffset * G::uiScale->scale());
}

void ShopRadioButtonData::onDeselected() {
    Tooltip::removeCurrent();
}

} // namespace zanderly::ui
