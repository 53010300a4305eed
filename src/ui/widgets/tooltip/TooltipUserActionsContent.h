#pragma once

#include "ui/widgets/tooltip/ITooltipContent.h"

namespace zanderly::ui {

/// Offers a visit to another player. Show it in a touchable tooltip.
class TooltipUserActionsContent final : public TooltipContent {
public:
    explicit TooltipUserActionsContent(std::string_view identityId);

private:
    void constructed() override;
    void visit();

    std::string _identityId;
};

} // namespace zanderly::ui
