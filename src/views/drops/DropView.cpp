/*
 * Collects the wishes for a drop's picture and builds it in create, where the order of adding puts
 * glow, picture and amount on top of each other. The setters only store values, so they have to be
 * called before create.
 */
#include "views/drops/DropView.h"

#include "gui/Elements.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "vexlin/scene/Node.h"

#include <algorithm>

namespace zanderly::views {
namespace {

constexpr Size kAmountBox{60, 45};

} // namespace

DropView& DropView::addAmount(std::int32_t amount) {
    _amount = amount;
    return *this;
}

DropView& DropView::addGlow() {
    _wantsGlow = true;
    return *this;
}

DropView& DropView::setMaxSize(int size) {
    _maxSize = size;
    return *this;
}

bool DropView::covers(Point stagePoint) const {
    // The layers of the map and of the flight home take no touches, so the picture is asked itself.
    return visible() && std::ranges::any_of(touchNodes(), [&](const Ref<vexlin::Node>& area) {
               // An area may be null and is then skipped; one hit among the areas is enough.
               return area && area->getHitNode(stagePoint.x, stagePoint.y);
           });
}

DropView& DropView::create() {
    if (_wantsGlow)
        _glow = add(G::screens->spinningBeams(1));
    addPicture(_maxSize);
    // An amount of 0, which is also the default, shows no text.
    if (_amount != 0)
        addAmountText();
    return *this;
}

void DropView::addAmountText() {
    // 5 becomes "x5", while -5 keeps its own minus sign and takes the red style.
    const std::string number = std::to_string(_amount);
    const auto text = _amount > 0 ? gui::label("x" + number, "buttons_30", kAmountBox)
                                  : gui::label(number, "buttons_30_red", kAmountBox);
    text->setVAlign(gui::VAlign::Bottom);
    _text = add(text);
}

void DropView::dispose() {
    GUIContainer::dispose();
    _glow = _text = nullptr;
}

} // namespace zanderly::views
