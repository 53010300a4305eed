#pragma once

#include "base/Value.h"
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
    /// The sentence into which a lock's own words go.
    static constexpr int kLockedText = 536;

    explicit TooltipLockDescriptionContent(const Value& lock, int templateText = kLockedText);
};

} // namespace zanderly::ui
