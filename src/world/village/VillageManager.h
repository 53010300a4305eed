#pragma once

#include "base/Value.h"
#include "shell/managers/ManagerBase.h"

namespace zanderly::world {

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

    const Value& getRawExpansions() const { return _raw.expansions; }
    const Value& getRawMacros() const { return _raw.macros; }
    const Value& getRawSchedules() const { return _raw.schedules; }

private:
    void abstractInitialize() override;
    void abstractUninitialize() override;
    void abstractRegister() override;

    RawVillage _raw;
};

} // namespace zanderly::world
