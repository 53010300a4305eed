#pragma once

#include "base/Value.h"
#include "shell/managers/ManagerBase.h"

namespace zanderly::script {
class Initializer;
class RequirementTargetDescriptor;
class Schedule;
} // namespace zanderly::script
namespace zanderly::shell {
class WorldObjectModifiedEvent;
}

namespace zanderly::world {

class IInteractable;
class WorldObject;

/// `G::removals`: has the player confirm an action that would remove the last available object of a guarded group.
class ObjectRemovalCache final : public shell::ManagerBase {
public:
    ObjectRemovalCache();

    void registerObject(WorldObject& object);
    void unregisterObject(WorldObject& object);

    /// On true the question is on the screen, and only its OK performs the initializer.
    bool isConfirmationRequired(script::Initializer& initializer, const Ref<IInteractable>& interactable,
                                const Ref<WorldObject>& object);

private:
    struct Group {
        std::vector<std::string> categories;
        std::vector<Ref<WorldObject>> available;
    };

    void abstractInitialize() override;
    void abstractUninitialize() override;
    void abstractRegister() override;
    void abstractUnregister() override;

    void onModified(const shell::WorldObjectModifiedEvent& event);
    std::vector<Group>::iterator groupOf(WorldObject& object);
    bool isAvailable(WorldObject& object) const;
    bool removes(const script::Schedule& schedule) const;
    bool removes(const script::Initializer& initializer, WorldObject& object) const;

    /// The actions that count as removing.
    std::vector<Ref<script::RequirementTargetDescriptor>> _requirementsDescs;
    std::vector<Group> _groups;
};

} // namespace zanderly::world
