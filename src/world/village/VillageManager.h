#pragma once

#include "base/Value.h"
#include "shell/managers/ManagerBase.h"

namespace zanderly::world {

class WorldObject;

/// The lists from which a village is built. A visited one has no macros or schedules.
struct RawVillage {
    Value objects;
    Value expansions;
    Value macros{};
    Value schedules{};
};

/// Builds the village that is shown and tears it down. Through the manager graph, the rest of the world follows it.
class VillageManager final : public shell::ManagerBase {
public:
    VillageManager();

    /// Adopts the lists. When this returns, the village stands and its schedules run.
    void createVillage(RawVillage village);
    void destroyVillage();

    /// Whether the objects that enter the map now only get the promise of a view: while the village is being built.
    bool promisesViews() const { return _building; }
    /// Makes the object's promised view in the frames that follow, before the frame that would show it.
    void promiseView(WorldObject& object);

    const Value& getRawExpansions() const { return _raw.expansions; }
    const Value& getRawMacros() const { return _raw.macros; }
    const Value& getRawSchedules() const { return _raw.schedules; }

private:
    void abstractInitialize() override;
    void abstractUninitialize() override;
    void abstractRegister() override;
    /// Each frame: every promised view that may be seen, and so many of the others in the order of the objects.
    void keepPromises();

    RawVillage _raw;
    bool _building = false;
    std::vector<Weak<WorldObject>> _promised;
    std::size_t _nextPromised = 0;
    bool _shown = false;
};

} // namespace zanderly::world
