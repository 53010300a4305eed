#pragma once

#include "base/Pool.h"
#include "views/animation/AnimationViewBase.h"
#include "views/objects/AssetParts.h"

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::views {

class WorldObjectView;

/// The animation view of one asset record of a world object. It keeps the record's `animation` at the resting one, and
/// turns the labels that its clip reaches into game events. Its object's view reads the clip's anchors at each change
/// of its animation.
class AssetView final : public AnimationViewBase, public Pooled {
public:
    AssetView(world::WorldObject& object, Value assetData, WorldObjectView& owner);

    std::string getLayer() const;
    bool isVisible() const { return _assetData["properties"]["visible"].orElse(true).truthy(); }
    void setVisible(bool visible);
    /// Brings clip, animation and visibility in line with the record.
    void setupClip();
    /// What paves the ground under it and joins it to its neighbours, if its record asks for that.
    const AssetParts::Parts& getComponents() const { return _parts; }

    std::string playAnimation(std::string_view name, bool force = false, const Value& overrides = {}) override;
    void destroy() override;

private:
    void constructed() override;
    void changed() override;
    /// Makes a game event of a label with its name and its object's.
    void labelReached(const std::string& label) override;

    Weak<world::WorldObject> _object;
    Weak<WorldObjectView> _owner;
    Value _assetData;
    AssetParts::Parts _parts;
};

} // namespace zanderly::views
