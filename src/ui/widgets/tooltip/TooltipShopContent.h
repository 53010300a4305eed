#pragma once

#include "base/Value.h"
#include "ui/widgets/tooltip/ITooltipContent.h"

namespace zanderly::ui {

/// The wide tooltip beside an item of the shop.
class TooltipShopContent final : public TooltipContent {
public:
    /// Without a row of "shop_objects" there is no price, preview or lock.
    TooltipShopContent(const Value& shopRow, const Value& objectTemplate, std::string_view name);

private:
    void addDescription(const Value& shopRow, const Value& objectTemplate);
};

} // namespace zanderly::ui
