#pragma once

#include "script/requirements/RequirementDescription.h"

namespace zanderly::interaction {

/// Room for a resource list of rewards. Without it, the player is shown the full warehouse.
class DropRequirement final : public script::RequirementDescription {
public:
    explicit DropRequirement(Value rewards, std::string iconPath = {})
        : RequirementDescription(std::move(iconPath)), _rewards(std::move(rewards)) {}

    bool isFullfilled() const override;
    bool fallback(const Ref<world::IInteractable>& interactable) override;
    std::string_view getType() const override { return DROP_REQUIREMENT; }

private:
    Value _rewards;
};

} // namespace zanderly::interaction
