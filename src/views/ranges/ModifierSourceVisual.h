#pragma once

#include "base/Value.h"
#include "views/ranges/IModifierVisual.h"

#include <vector>

namespace zanderly::views {

class ModifierProgress;

/// For a range that benefits its neighbours: a gauge over every object on the map to which the modifier can apply.
class ModifierSourceVisual final : public IModifierVisual {
public:
    /// `rise` is what one object gets. If the source `isOnMap`, those in its first range have that already.
    ModifierSourceVisual(Value modifier, double rise, bool isOnMap);

    bool affects(world::WorldObject& object) const override;
    void updateObjects(const AffectedObjects& affected) override;
    void clean() override;

private:
    struct Gauge {
        Ref<world::WorldObject> object;
        Ref<ModifierProgress> progress;
        /// The object's value without this source.
        double baseValue;
        bool isAffected = false;
    };

    void createGauges(const AffectedObjects& affected);
    void keepSizeOnScreen();
    void spreadGauges();

    Value _modifier;
    double _rise;
    bool _isOnMap;
    bool _hasGauges = false;
    std::vector<Gauge> _gauges;
};

} // namespace zanderly::views
