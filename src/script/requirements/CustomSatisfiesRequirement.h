#pragma once

#include "script/requirements/RequirementDescription.h"

namespace zanderly::script {

class ReusableContext;

/// A script's checks on the action's target, of which the last decides. Unmet, it never leads to a popup.
///
///     requirements.push_back(make<CustomSatisfiesRequirement>()->setFloatingTextId(kBusyText).free());
class CustomSatisfiesRequirement final : public RequirementDescription {
public:
    /// From a list of script records.
    explicit CustomSatisfiesRequirement(const Value& actions = nullptr);

    /// The fallback floats this text over what was tapped.
    CustomSatisfiesRequirement& setFloatingTextId(std::uint32_t id);
    /// Without a floating text, the fallback has a hero say this.
    CustomSatisfiesRequirement& setHeroHint(std::string heroId, std::string title, std::string text);

    // Each appends a check.
    CustomSatisfiesRequirement& free();
    CustomSatisfiesRequirement& controllerType(std::string_view kind);
    /// Turns the check before it into its opposite.
    CustomSatisfiesRequirement& negate();

    void update(const Ref<world::WorldObject>& object = nullptr) override;
    bool isFullfilled() const override { return _isFulfilled; }
    bool fallback(const Ref<world::IInteractable>& interactable) override;
    std::string_view getType() const override { return CUSTOM_SATISFIES_REQUIREMENT; }

private:
    CustomSatisfiesRequirement& append(std::string_view type, std::string_view name, Value target, Value args);

    Value _actions;
    /// Empty until the checks are parsed, and again when they change.
    Ref<ReusableContext> _ctx;
    bool _isFulfilled = false;
    std::uint32_t _floatingTextId = 0;
    std::string _hintHeroId;
    std::string _hintTitle;
    std::string _hintText;
};

} // namespace zanderly::script
