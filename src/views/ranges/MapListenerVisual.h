#pragma once

#include "views/ranges/IModifierVisual.h"
#include "views/ranges/RangeVisuals.h"
#include "world/tiles/ObjectMask.h"

namespace zanderly::views {

/// Shows the range of a map listener: pulsing markers on its tiles, an outline around each object for which it raises
/// a modifier, and that modifier's gauges. A listener without a modifier that has visuals gets the markers alone.
class MapListenerVisual final : public virtual Object {
public:
    /// `ownerData` is the record of the listener's owner, and `ignored` that owner as it stands on the map, if it does.
    /// Nothing is shown before `updatePosition`.
    MapListenerVisual(const Value& listenerId, const Value& ownerData, Ref<world::WorldObject> ignored = {},
                      bool showProgresses = true);

    /// The owner's position in world space.
    void updatePosition(Point position);
    /// Removes everything for good.
    void clean();

private:
    void constructed() override;
    void createModifierVisual();
    void pulse();
    void reset();
    /// What the listener would add for that occupant of a tile; 0 if nothing.
    double riseFor(const Ref<world::WorldObject>& occupant) const;
    void outline(world::WorldObject& object);
    RangeNotAffectedVisual& marker(std::size_t index);

    Value _listenerId;
    Value _ownerProperties;
    Ref<world::WorldObject> _ignored;
    bool _showProgresses;
    world::ObjectMask _mask;
    std::vector<RangeNotAffectedVisual> _markers;
    std::unordered_map<Ref<world::WorldObject>, RangeObjectVisual> _outlines;
    Ref<IModifierVisual> _modifierVisual;
    /// Empty once it is cleaned.
    Ref<vexlin::Material> _material;
    double _alpha = 1;
};

} // namespace zanderly::views
