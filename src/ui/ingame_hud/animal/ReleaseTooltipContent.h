#pragma once

#include "base/Value.h"
#include "ui/widgets/tooltip/ITooltipContent.h"

namespace zanderly::ui {

/// The resource list that releasing an animal will pay, in rows of three.
class ReleaseTooltipContent final : public TooltipContent {
public:
    explicit ReleaseTooltipContent(Value rewards);

private:
    void constructed() override;

    Value _rewards;
};

} // namespace zanderly::ui
