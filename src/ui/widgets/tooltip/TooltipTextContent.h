#pragma once

#include "base/Value.h"
#include "shell/TextIds.h"
#include "ui/widgets/tooltip/ITooltipContent.h"

namespace zanderly::ui {

/// A tooltip of one text.
class TooltipTextContent : public TooltipContent {
public:
    explicit TooltipTextContent(std::string_view text);
};

/// Says what opens a lock.
class TooltipLockDescriptionContent final : public TooltipTextContent {
public:
    explicit TooltipLockDescriptionContent(const Value& lock, int templateText = TextIds::LOCKED_BECAUSE);
};

} // namespace zanderly::ui
