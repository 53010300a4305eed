/*
 * Lays out a cost as a row of icon and amount pairs, anchored at its centre or its right end. The
 * entries are built once in constructed(), and layOut() then places them from the measured text
 * widths; it runs again when the text has been laid out and when a backdrop is added.
 */
#include "ui/widgets/rewards/PriceTag.h"

#include "economy/costs/IPacket.h"
#include "economy/costs/Packets.h"
#include "gui/Elements.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::ui {
namespace {

/// The resource pictures are 128 units wide.
constexpr double kIconScale = 0.36;
// The layout slot for an icon, slightly wider than the drawn picture: 128 * 0.36 is about 46.
constexpr double kIconWidth = 48;
constexpr Size kAmountBox{140, 44};
constexpr double kAmountGap = 6;
constexpr double kEntryGap = 16;
constexpr std::string_view kStyle = "currency_standard_34";

} // namespace

PriceTag::PriceTag(Value cost, Anchor anchor) : _cost(std::move(cost)), _anchor(anchor) {}

void PriceTag::constructed() {
    GUIContainer::constructed();
    for (const Value pair : _cost.items()) {
        // Resources that cost nothing are left out and take no space in the row.
        if (pair[1].toNumber() <= 0)
            continue;
        Entry entry{gui::icon(G::cnt->getData(T::PROPERTIES, pair[0])["img"].textOr()),
                    gui::label(pair[1].toText(), kStyle, kAmountBox)};
        add(entry.picture, {}, kIconScale);
        add(entry.amount)->setHAlign(gui::HAlign::Left);
        _entries.push_back(std::move(entry));
    }
    layOut();
    // One callback, on the last amount, repeats the layout for all entries.
    if (!_entries.empty())
        _entries.back().amount->whenLaidOut(*this, [this] { layOut(); });
}

PriceTag& PriceTag::setBackdrop(std::string_view asset, double assetWidth, double margin) {
    if (empty())
        return *this;
    _backdrop = gui::asset(asset);
    _backdrop->setMouseEnabled(false);
    // Index 0 puts the backdrop behind the icons and amounts.
    addChildAt(*_backdrop, 0);
    _backdropWidth = assetWidth;
    _margin = margin;
    layOut();
    return *this;
}

void PriceTag::layOut() {
    const auto amountWidth = [](const Entry& entry) {
        const double measured = entry.amount->getProperTextWidth();
        // Until the text has a usable measure, or when it is as wide as its box or wider, the full
        // 140 units are reserved.
        return measured > 0 && measured < kAmountBox.width ? measured : kAmountBox.width;
    };
    _width = 0;
    // The gap is added only between entries. Amounts 50 and 30 wide give 104 + 16 + 84 = 204;
    // anchored right, the row runs from -204 to 0, and centred, from -102 to 102.
    for (const Entry& entry : _entries)
        _width += (_width > 0 ? kEntryGap : 0) + kIconWidth + kAmountGap + amountWidth(entry);
    double x = _anchor == Anchor::Right ? -_width : -_width / 2;
    for (const Entry& entry : _entries) {
        // The icon is positioned by its centre, the amount by its top left corner.
        entry.picture->setPosition({x + kIconWidth / 2, 0});
        entry.amount->setPosition({x + kIconWidth + kAmountGap, -kAmountBox.height / 2});
        x += kIconWidth + kAmountGap + amountWidth(entry) + kEntryGap;
    }
    if (_backdrop) {
        // The picture is stretched sideways to the row's width plus the margin, and its centre
        // follows the row's.
        _backdrop->setScaleX((_width + _margin) / _backdropWidth);
        _backdrop->setX(_anchor == Anchor::Right ? -_width / 2 : 0);
    }
}

Value PriceTag::costOfPacket(const Value& packetId) {
    // An absent or unknown packet gives an empty Value, not an error.
    const Ref<economy::IPacket> packet = packetId.truthy() ? G::packets->getPacket(packetId) : nullptr;
    return packet ? packet->getRawCost() : Value();
}

} // namespace zanderly::ui
