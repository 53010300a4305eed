#pragma once

#include "base/Value.h"
#include "gui/GUIContainer.h"

namespace zanderly::ui {

/// How a row of [property id, amount] pairs is drawn: each resource's icon, and "x" and the amount left-aligned to its
/// right.
struct RewardRowStyle {
    double spacing;
    std::string_view amountStyle;
    /// Seen from the middle of an icon.
    Rect amountBox{72, -36, 170, 72};
};

/// The pairs in their order, with the row's middle at the origin.
Ref<gui::GUIContainer> rewardRow(const Value& pairs, const RewardRowStyle& style);

} // namespace zanderly::ui
