#pragma once

#include "quests/showme/ShowMeInteractable.h"

namespace zanderly::script {
class IInterfaceDescriptor;
class Initializer;
class RequirementTargetDescriptor;
} // namespace zanderly::script

namespace zanderly::quests {

/// Points at the nearest object that offers an action which helps, and marks every such action, so that a tap on the
/// object opens its panel with their buttons pointed at. Objects busy with something that waits for no timer are passed
/// over.
class ShowInitializers : public PointingAction {
public:
    bool isPossible(world::IInteractable& candidate) override;
    void perform() override;
    void stopPointing() override;

protected:
    /// Whether this action of the object helps.
    virtual bool test(script::Initializer& initializer, world::WorldObject& object) = 0;

private:
    /// What the last accepted candidate offers; a tap on it opens this.
    Ref<world::WorldObject> _kept;
    Ref<script::IInterfaceDescriptor> _descriptor;
};

/// Helps with a resource: some way the action can go yields some of it.
class ShowResource final : public ShowInitializers {
public:
    explicit ShowResource(std::string propertyId) : _propertyId(std::move(propertyId)) {}

private:
    bool test(script::Initializer& initializer, world::WorldObject& object) override;

    std::string _propertyId;
};

/// Helps with a requirement: some way the action can go meets it.
class ShowRequirement final : public ShowInitializers {
public:
    explicit ShowRequirement(script::RequirementTargetDescriptor& requirement);

private:
    bool test(script::Initializer& initializer, world::WorldObject& object) override;

    Ref<script::RequirementTargetDescriptor> _requirement;
};

/// The last resort for a requirement: an object with any action that could meet it, whether or not it offers that
/// action now or is busy. It only points.
class ShowRequirementFallback final : public ShowMeInteractable {
public:
    explicit ShowRequirementFallback(script::RequirementTargetDescriptor& requirement);

    bool isPossible(world::IInteractable& candidate) override;

private:
    Ref<script::RequirementTargetDescriptor> _requirement;
};

} // namespace zanderly::quests
