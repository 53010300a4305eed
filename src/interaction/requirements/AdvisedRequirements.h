#pragma once

#include "script/requirements/RequirementDescription.h"

#include <optional>

namespace zanderly::interaction {

/// A condition on the action's target that the main hero explains when it is not met.
class AdvisedRequirement : public script::RequirementDescription {
public:
    void update(const Ref<world::WorldObject>& object = nullptr) final;
    bool isFullfilled() const final { return !_advice; }
    bool fallback(const Ref<world::IInteractable>& interactable) final;

protected:
    /// The numbers of a tip's texts.
    struct Advice {
        int title;
        int text;
    };

    /// What stands in the way, if anything.
    virtual std::optional<Advice> test(world::WorldObject& object) const = 0;

private:
    std::optional<Advice> _advice;
};

/// The object holds no other.
class NoChildrenRequirement final : public AdvisedRequirement {
public:
    std::string_view getType() const override { return NO_CHILDREN_REQUIREMENT; }

private:
    std::optional<Advice> test(world::WorldObject& object) const override;
};

} // namespace zanderly::interaction
