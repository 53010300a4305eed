#pragma once

#include "script/initializers/Initializer.h"

namespace zanderly::script {

class CategoriesRequirement;

/// Performs a user action, with the nearest fitting objects as the further members of its macro.
class MacroInitializer final : public Initializer {
public:
    /// The members' categories are the descriptor's unless others are given.
    MacroInitializer(world::WorldObject& target, InitializerDescriptor& descriptor, const Value& membersData = nullptr);

    /// Always answers false: the in-game HUD stays, and shows the running action.
    bool perform(const Ref<world::IInteractable>& interactable) override;
    Ref<RequirementDescription> getTextUpdatingReq() const override;
    std::vector<Ref<ITarget>> getMembers() override;

private:
    /// One for each member after the first. Members of the same categories share one.
    std::vector<Ref<CategoriesRequirement>> _membersRequirements;
};

} // namespace zanderly::script
