/*
 * Puts the current tier's name, the amount against its bound and the resource's icon on a shaded
 * panel, under a parent node that the caller chooses. The texts are taken from the meter at the
 * moment of showing, so a later gain appears only after another call of show. The panel exists
 * just between show and hide.
 */
#include "ui/widgets/meters/ExtinctionMeterDetails.h"

#include "base/Text.h"
#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/T.h"
#include "ui/widgets/meters/ExtinctionMeter.h"

namespace zanderly::ui {
namespace {

constexpr double kShadeAlpha = 0.6;
constexpr Size kNameBox{413, 94};
// Half the box's width to the left, so the name is centred; its bottom edge at -140 + 94 = -46
// lies just above the amount's box.
constexpr Point kNameAt{-206, -140};
constexpr Size kAmountBox{447, 76};
constexpr Point kAmountAt{-224, -42.5};
constexpr Point kResourceAt{0, 90};

} // namespace

ExtinctionMeterDetails::ExtinctionMeterDetails(ExtinctionMeter& meter) : _meter(meter) {}

void ExtinctionMeterDetails::show(vexlin::Node& parent, const Rect& area) {
    hide();
    _panel = make<gui::GUIContainer>();
    _panel->setPosition({area.x, area.y});
    parent.addChild(_panel->node());

    const auto shade = gui::asset("polaroid_shade", gui::kWithAlpha);
    shade->setAlpha(kShadeAlpha);
    gui::GUIUtil::addTo(*_panel, *shade, 0, 0, area.width / shade->originalImageWidth,
                        area.height / shade->originalImageHeight);

    const Value tier = _meter->currentTier();
    _panel->add(gui::label(G::cnt->getLockit(tier["name_text_id"]), "extinction_meter_60", kNameBox), kNameAt)
        ->setVAlign(gui::VAlign::Bottom);
    const std::string amount = text::format("{}/{}", _meter->currentAmount(), tier["value"]);
    _panel->add(gui::label(amount, "describe_blue_60", kAmountBox), kAmountAt)->setVAlign(gui::VAlign::Middle);
    const Value resource = G::cnt->getData(T::PROPERTIES, _meter->resource());
    _panel->add(gui::icon(resource["img"].textOr(), true), kResourceAt);
}

void ExtinctionMeterDetails::hide() {
    // The member is emptied first, so hiding twice, or before any showing, does nothing.
    if (const Ref<gui::GUIContainer> panel = std::exchange(_panel, nullptr)) {
        panel->node().detachFromParent();
        panel->dispose();
    }
}

} // namespace zanderly::ui
