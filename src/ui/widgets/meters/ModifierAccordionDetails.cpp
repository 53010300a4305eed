/*
 * Builds the panel that an accordion opens for a modifier: a balloon with the description above
 * and the value below. The panel is its own container, so create fills this object and returns it,
 * while getSize reports a fixed size.
 */
#include "ui/widgets/meters/ModifierAccordionDetails.h"

#include "base/Text.h"
#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "link/Content.h"
#include "shell/G.h"

#include <algorithm>

namespace zanderly::ui {
namespace {

constexpr int kSize = 303;
constexpr double kBalloonScale = 0.44;
constexpr double kFillStretch = 12;
/// Where the fill meets the balloon's rounded end.
constexpr double kFillEndX = 280;
constexpr Size kDescriptionBox{242, 242};
constexpr Point kDescriptionAt{60, -160};
constexpr Size kValueBox{148, 55};
// Both boxes share a middle, as 60 + 242 / 2 = 181 and 107 + 148 / 2 = 181.
constexpr Point kValueAt{107, 100};

} // namespace

ModifierAccordionDetails::ModifierAccordionDetails(Value modifier, double value)
    : _modifier(std::move(modifier)), _value(std::min(value, _modifier["max_value"].toNumber())) {}

Ref<gui::GUIContainer> ModifierAccordionDetails::create() {
    const auto fill = gui::asset("tooltip_fill");
    fill->setRotation(90);
    gui::GUIUtil::addTo(*this, *fill, kFillEndX, 0, kFillStretch, kBalloonScale);
    add(gui::asset("tooltip_bottom_no_arrow"), {kFillEndX, 0}, kBalloonScale)->setRotation(-90);

    const std::string description = G::cnt->getLockit(_modifier["visuals"]["desc_text_id"]);
    add(gui::label(description, "describe_blue_30", kDescriptionBox), kDescriptionAt)->setVAlign(gui::VAlign::Middle);
    add(gui::label(text::format("{}/{} %", _value, _modifier["max_value"]), "describe_36", kValueBox), kValueAt);
    return this;
}

int ModifierAccordionDetails::getSize() const {
    return kSize;
}

} // namespace zanderly::ui
