#pragma once

#include "base/Geometry.h"
#include "base/Pool.h"
#include "base/Value.h"

#include <map>
#include <optional>

namespace zanderly::vexlin {
class Clip;
class Node;
} // namespace zanderly::vexlin

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::views {

class AnimationViewBase;
class AssetView;
class AssetViewGroup;
class OutlineView;

/// What the player sees and touches of a world object: a clip for each of its asset records, on the layer that the
/// record names. The first record is the main asset, whose clip and node stand for the whole object.
class WorldObjectView : public virtual Object, public Pooled {
public:
    explicit WorldObjectView(world::WorldObject& object);

    /// Builds the view, once the object holds it, and enters the object in the category index.
    void init();
    void destroy();

    world::WorldObject& getObject() const { return *_object; }
    // Both are empty for an object without assets.
    Ref<vexlin::Clip> getClip() const;
    Ref<vexlin::Node> getNode() const;

    /// The override, or else where the object's positioning is.
    Point getPosition() const;
    /// Shows at the next `updateView`.
    void setPosition(std::optional<Point> position) { _position = position; }

    // Where the interface attaches, in world space.
    int getGuiX() const;
    int getGuiY() const;
    Point getIngameHudCameraPosition() const;
    // The clip's anchors, relative to the object.
    const std::optional<Point>& getGuiOffset() const { return _guiOffset; }
    const std::optional<Point>& getLeftMenuOffset() const { return _leftMenuOffset; }
    const std::optional<Point>& getRightMenuOffset() const { return _rightMenuOffset; }

    std::vector<std::string> getAnimationsNames() const;
    void playAnimation(std::string_view name, bool force = false, const Value& params = {});
    const std::vector<Ref<AssetView>>& assetViews() const { return _assetViews; }

    // These mirror a change of the object's list of assets, at its front.
    void pushAsset(const Value& record);
    void dropAsset();

    /// Draws every asset under that node, or with none on its own layer again.
    void reattach(const Ref<vexlin::Node>& parent = {});
    /// Follows the object's position and records, and has the objects that it owns do the same.
    void updateView();
    /// Also of the objects that it owns.
    void setVisibility(bool visible);
    void setAlpha(double alpha);

    /// The object's node under a point of the stage, if any.
    Ref<vexlin::Node> hits(Point onStage) const;

    void addOutline();
    void removeOutline();

private:
    Ref<AssetView> createAssetView(const Value& record);
    std::string groupKeyOf(const AssetView& view) const;
    AssetViewGroup& groupOf(const AssetView& view);
    void destroyGroups();
    void readAnchors(AnimationViewBase& view);

    Weak<world::WorldObject> _object;
    std::vector<Ref<AssetView>> _assetViews;
    std::map<std::string, Ref<AssetViewGroup>, std::less<>> _assetGroups;
    Ref<OutlineView> _outline;
    std::optional<Point> _position;
    std::optional<Point> _guiOffset;
    std::optional<Point> _leftMenuOffset;
    std::optional<Point> _rightMenuOffset;
};

} // namespace zanderly::views
