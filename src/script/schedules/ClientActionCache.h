#pragma once

#include "script/UId.h"
#include "script/behaviours/ActionKey.h"
#include "shell/managers/ManagerBase.h"

#include <unordered_map>

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::script {

/// Which client action each world object waits on, `G::clientActions`, so that the tutorial can point at it.
class ClientActionCache final : public shell::ManagerBase {
public:
    ClientActionCache() : ManagerBase(shell::ManagerEnum::CLIENT_ACTIONS) {}

    /// Replaces the object's entry.
    void registerObject(const world::WorldObject& object, ActionType type, std::string_view name);
    void unregisterObject(const world::WorldObject& object);
    bool isRegisteredFor(const world::WorldObject& object, ActionType type, std::string_view name) const;

private:
    void abstractInitialize() override { _waiting.clear(); }
    void abstractUninitialize() override { _waiting.clear(); }

    std::unordered_map<UId, ActionKey> _waiting;
};

} // namespace zanderly::script
