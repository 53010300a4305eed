/*
 * Builds a row of picture-and-text items from raw data values. The constructor runs the footprint,
 * cost and modifier steps in that order, and a step whose data has nothing to show adds no child.
 * The items are spread along x only after the last step, because the centred positions depend on
 * the final number of children.
 */
#include "ui/widgets/tooltip/TooltipInfoRow.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "gui/Elements.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/T.h"
#include "views/modifiers/MapListenerSim.h"
#include "world/tiles/ObjectMask.h"

namespace zanderly::ui {
namespace {

constexpr double kStep = 130;
constexpr Point kPictureAt{0, -26};
constexpr double kIconScale = 0.5;
constexpr Size kTextBox{124, 48};
constexpr Point kTextAt{-62, 10};

} // namespace

TooltipInfoRow::TooltipInfoRow(const Value& positioning, const Value& properties, const Value& cost) {
    addAreaSize(positioning);
    addCost(cost);
    addModifiers(positioning, properties);
    // Centres the row on x 0: three items land at -130, 0 and 130, two at -65 and 65. Dividing by
    // 2.0 keeps the half step that integer division would drop for an even count.
    for (int index = 0; index < numChildren(); ++index)
        getChildAt(index)->setX((index - (numChildren() - 1) / 2.0) * kStep);
}

void TooltipInfoRow::addItem(const Ref<gui::GUIImage>& picture, double scale, std::string_view text,
                             std::string_view style) {
    const auto item = add(make<gui::GUIContainer>());
    item->add(picture, kPictureAt, scale);
    item->add(gui::label(text, style, kTextBox), kTextAt);
}

void TooltipInfoRow::addAreaSize(const Value& positioning) {
    if (positioning["_type_"] != "positioning_tile")
        return;
    // The second number is taken from the first row alone, so the mask must have a row. Two rows
    // of three cells read "2x3".
    const Value mask = world::ObjectMask(positioning["mask"]).getMask();
    addItem(gui::asset("gui_icon_flat_area_size"), 1, text::format("{}x{}", mask.size(), mask[0].size()), "buttons_30");
}

void TooltipInfoRow::addCost(const Value& cost) {
    // An entry is a pair: the key of a row in the properties table, which supplies the picture,
    // and the amount to print.
    for (const Value pair : cost.items()) {
        const std::string picture = G::cnt->getData(T::PROPERTIES, pair[0])["img"].textOr();
        addItem(gui::icon(picture), kIconScale, pair[1].toText(), "currency_standard_34");
    }
}

void TooltipInfoRow::addModifiers(const Value& positioning, const Value& properties) {
    for (const Value listener : positioning["listeners"].items()) {
        const views::ModifierData rise = views::MapListenerSim(listener).getModifierData(properties);
        // Only a gain for the subject gets an item. A change of zero or less is left out, as is
        // one with another target.
        if (rise.target != views::ModifierData::Target::Subject || rise.valueChange <= 0)
            continue;
        if (const Value visuals = G::cnt->getData(T::MODIFIERS, rise.modifierId)["visuals"]; visuals.isRecord())
            addItem(gui::icon(visuals["img"].textOr()), kIconScale, text::format("{}%", rise.valueChange),
                    "buttons_30");
    }
}

} // namespace zanderly::ui
