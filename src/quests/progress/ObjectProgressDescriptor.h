#pragma once

#include "script/uris/ProgressDescriptor.h"

namespace zanderly::script {
class Schedule;
}
namespace zanderly::world {
class WorldObject;
}

namespace zanderly::quests {

/// The time for which a world object is still busy. Skipping hastens its wait.
class ObjectProgressDescriptor final : public script::ProgressDescriptor {
public:
    explicit ObjectProgressDescriptor(world::WorldObject& object);

private:
    void registerProgress() override;
    void unregisterProgress() override;
    void showMePerform() override;
    bool skipPerform() override;

    /// The object's current schedule if that waits on a timer, or none.
    Ref<script::Schedule> waitingSchedule() const;
    void refresh();

    Ref<world::WorldObject> _object;
};

} // namespace zanderly::quests
