/*
 * Reduces a resource row, an object template or a stashed object to one TooltipData, and lays that
 * out as a column of name, description, info row and sell price. A running y holds the height used
 * so far, so an optional block that is absent takes no room. The last y plus a margin becomes the
 * size, and the whole content is then moved up by that size.
 */
#include "ui/widgets/tooltip/TooltipItemContents.h"

#include "base/Numbers.h"
#include "behaviours/economy/ControllerStash.h"
#include "gui/Elements.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "script/properties/Properties.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "ui/widgets/tooltip/Tooltip.h"
#include "ui/widgets/tooltip/TooltipInfoRow.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {
namespace {

constexpr Size kNameBox{320, 56};
constexpr Point kNameAt{-160, 36};
constexpr Size kDescriptionBox{355, 700};
constexpr int kDescriptionTop = 100;
constexpr int kBottomMargin = 60;
// The band heights are what y grows by after a block, and the offsets below place labels within a
// band. Change a height together with its offsets, or the next block overlaps or drifts away.
constexpr int kInfoRowHeight = 123;
constexpr int kSellPriceHeight = 175;
constexpr Size kSellLineBox{355, 56};
// Down from the top of their band.
constexpr double kInfoRowY = 88;
constexpr double kSellsForY = 55;
constexpr double kSellPriceY = 115;

// Sets no positioning or properties, so the info row works with default values. The marker is a
// fixed constant here, while an object names its own picture.
TooltipData resourceData(const Value& resource) {
    return {.nameText = G::cnt->getLockit(resource["name_text_id"]),
            .descriptionText = G::cnt->getLockit(resource["description_text_id"]),
            .sellPrice = resource["sell_price"],
            .typeIcon = std::string(Tooltip::RESOURCE)};
}

TooltipData objectData(const Value& properties, const Value& positioning) {
    return {.nameText = G::cnt->getLockit(properties["name_text_id"]),
            .descriptionText = G::cnt->getLockit(properties["description_text_id"]),
            .positioning = positioning,
            .sellPrice = properties["sell_price"],
            .typeIcon = properties["tooltip_img"].textOr(),
            .properties = properties};
}

} // namespace

// It is laid out downwards from the origin, and then lifted onto the anchor.
TooltipItemContent::TooltipItemContent(const TooltipData& data, bool extended)
    : TooltipContent(Tooltip::TOOLTIP_STANDARD_STYLE) {
    _typeIcon = data.typeIcon;
    const double left = -kDescriptionBox.width / 2;
    add(gui::label(data.nameText, "buttons_40", kNameBox), kNameAt);
    const auto description = gui::label(data.descriptionText, "describe_blue_34", kDescriptionBox);
    // The measured height of the text counts, not the 700 of its box. A description 200 high
    // leaves y at 300.
    double y = kDescriptionTop + add(description, {left, kDescriptionTop})->getProperTextHeight();

    // The row is built before it is known to be needed, and is attached only if it has items.
    // Otherwise y stays put and the sell price moves up into its place.
    if (const auto info = make<TooltipInfoRow>(data.positioning, data.properties); !info->empty()) {
        add(info, {0, y + kInfoRowY});
        y += kInfoRowHeight;
    }
    // The price may be something other than a list, so its type is tested before it is indexed.
    // Only the first entry is shown, wrapped in a list of its own for getCostText.
    if (extended && data.sellPrice.isList() && !data.sellPrice.empty()) {
        const std::string price = link::LockitUtil::getCostText(Value::list({data.sellPrice[0]}));
        add(gui::label(TextIds::SELLS_FOR, "buttons_30", kSellLineBox), {left, y + kSellsForY});
        add(gui::label(price, "currency_standard_34", kSellLineBox), {left, y + kSellPriceY});
        y += kSellPriceHeight;
    }
    // With a description 200 high, an info row and a sell price, this is 300 + 123 + 175 + 60 =
    // 658, and the content moves to y -658.
    _size = toInt32(y + kBottomMargin);
    setY(-_size);
}

TooltipResourceContent::TooltipResourceContent(const Value& resource, bool extended)
    : TooltipItemContent(resourceData(resource), extended) {}

TooltipData TooltipWorldObjectContent::getDataFromTemplate(const Value& objectTemplate) {
    return objectData(objectTemplate["properties"], objectTemplate["positioning"]);
}

// The object must have a ControllerStash, because the positioning is read from that controller and
// not from the properties.
TooltipData TooltipWorldObjectContent::getDataFromObject(const world::WorldObject& stashed) {
    return objectData(stashed.properties->getRaw(),
                      stashed.controller<behaviours::ControllerStash>()->getPositioningData());
}

} // namespace zanderly::ui
