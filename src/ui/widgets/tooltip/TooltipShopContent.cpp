/*
 * Fills a tooltip of fixed size from a shop row and an object template: name, info row with the
 * cost, preview, and a text. The info row and the marker come from the template, while the shop
 * row adds the cost, the preview and the lock. The lock decides whether the text is the
 * description or the reason why the item is locked.
 */
#include "ui/widgets/tooltip/TooltipShopContent.h"

#include "economy/costs/IPacket.h"
#include "economy/costs/Packets.h"
#include "gui/Elements.h"
#include "interaction/locks/LockManager.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "ui/widgets/rewards/ObjectPreview.h"
#include "ui/widgets/tooltip/Tooltip.h"
#include "ui/widgets/tooltip/TooltipInfoRow.h"
#include "ui/widgets/tooltip/TooltipTextContent.h"

namespace zanderly::ui {
namespace {

constexpr int kSize = 814;
constexpr Size kNameBox{400, 60};
constexpr Point kNameAt{30, -190};
constexpr Size kDescriptionBox{380, 190};
constexpr Point kDescriptionAt{40, -125};
constexpr Point kInfoRowAt{230, 135};
/// Four items fit under the text at this scale.
constexpr double kCrowdedRowScale = 0.8;
constexpr int kRoomyRowItems = 3;
constexpr Rect kPreviewArea{440, -141, 340, 322};

/// Nothing for a store pack.
Value rawCostOf(const Value& shopRow) {
    // The row is tested first, so no packet is asked for without one. A null packet also ends in a
    // default Value, which the info row takes as no cost.
    const Ref<economy::IPacket> packet = shopRow.truthy() ? G::packets->getPacket(shopRow["cost"]) : nullptr;
    return packet ? packet->getRawCost() : Value();
}

} // namespace

TooltipShopContent::TooltipShopContent(const Value& shopRow, const Value& objectTemplate, std::string_view name)
    : TooltipContent(Tooltip::TOOLTIP_STANDARD_STYLE, kSize, Tooltip::HORIZONTAL_TOOLTIP_RIGHT) {
    const Value properties = objectTemplate["properties"];
    _typeIcon = properties["tooltip_img"].textOr();
    if (!name.empty())
        add(gui::label(name, "buttons_40", kNameBox), kNameAt);
    const auto info = make<TooltipInfoRow>(objectTemplate["positioning"], properties, rawCostOf(shopRow));
    // Up to three items keep full size. From four on, the scale of 0.8 shrinks the step between
    // items from 130 to 104.
    add(info, kInfoRowAt, info->numChildren() > kRoomyRowItems ? kCrowdedRowScale : 1);
    // The preview prefers the assets that the shop row names for its tooltip, and falls back to
    // those of the template.
    if (shopRow.truthy())
        add(make<ObjectPreview>(shopRow["tooltip_assets"].orElse(objectTemplate["assets"]), kPreviewArea));
    addDescription(shopRow, objectTemplate);
}

void TooltipShopContent::addDescription(const Value& shopRow, const Value& objectTemplate) {
    // The lock text takes the place of the description, in the same box, so a locked item does not
    // show its own description. The flag picks both words and style, which must stay in step.
    const bool locked = !G::unlockMgr->isUnlocked(shopRow["lock"]);
    const std::string words =
        locked ? G::unlockMgr->getLockText(shopRow["lock"], G::cnt->getLockit(TextIds::LOCKED_BECAUSE))
               : G::cnt->getLockit(objectTemplate["properties"]["description_text_id"]);
    add(gui::label(words, locked ? "buttons_40" : "describe_blue_34", kDescriptionBox), kDescriptionAt)
        ->setVAlign(gui::VAlign::Middle);
}

} // namespace zanderly::ui
