#pragma once

#include "base/Value.h"
#include "views/ranges/IModifierVisual.h"

#include <optional>

namespace zanderly::views {

class ModifierProgress;

/// For a range whose owner benefits from its neighbours: one gauge at the bottom of the screen.
class ModifierTargetVisual final : public IModifierVisual {
public:
    /// If the owner `isOnMap`, its value includes what the neighbours of its first range give.
    ModifierTargetVisual(Value modifier, double ownerValue, bool isOnMap);

    bool affects(world::WorldObject&) const override { return true; }
    void updateObjects(const AffectedObjects& affected) override;
    void clean() override;

private:
    void createGauge();

    Value _modifier;
    double _ownerValue;
    std::optional<double> _initialNeighboursValue;
    Ref<ModifierProgress> _progress;
};

} // namespace zanderly::views
