#pragma once

#include "ui/widgets/tooltip/ITooltipContent.h"

namespace zanderly::ui {

class Badge;

/// Says what earns a badge's tier, and what that brings.
class TooltipBadgeContent final : public TooltipContent {
public:
    explicit TooltipBadgeContent(const Badge& badge);
};

} // namespace zanderly::ui
