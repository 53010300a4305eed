#pragma once

#include "base/Pool.h"
#include "world/objects/IObjectView.h"

#include <map>
#include <optional>

namespace zanderly::views {

class AnimationViewBase;
class AssetView;
class AssetViewGroup;
class OutlineView;

/// What the player sees and touches of a world object: a clip for each of its asset records, on the layer that the
/// record names. The first record is the main asset, whose clip and node stand for the whole object. Every object on
/// the map gets one, from the maker that this registers with the world, and takes its block from a pool.
class WorldObjectView : public world::IObjectView, public Pooled {
public:
    explicit WorldObjectView(world::WorldObject& object);

    /// The object's view, which is one of these; none without one.
    static Ref<WorldObjectView> of(const world::WorldObject& object);
    static WorldObjectView& of(world::IObjectView& view) { return static_cast<WorldObjectView&>(view); }

    /// Builds the view, once the object holds it, and enters the object in the category index.
    void init() override;
    void destroy() override;

    world::WorldObject& getObject() const override { return *_object; }
    // Both are empty for an object without assets.
    Ref<vexlin::Clip> getClip() const override;
    Ref<vexlin::Node> getNode() const override;

    /// The override, or else where the object's positioning is.
    Point getPosition() const override;
    /// Shows at the next `updateView`.
    void setPosition(std::optional<Point> position) override { _position = position; }

    // Where the interface attaches, in world space.
    int getGuiX() const override;
    int getGuiY() const override;
    Point getIngameHudCameraPosition() const override;
    // The clip's anchors, relative to the object.
    const std::optional<Point>& getGuiOffset() const { return _guiOffset; }
    const std::optional<Point>& getLeftMenuOffset() const { return _leftMenuOffset; }
    const std::optional<Point>& getRightMenuOffset() const { return _rightMenuOffset; }

    std::vector<std::string> getAnimationsNames() const override;
    void playAnimation(std::string_view name, bool force = false, const Value& params = {}) override;
    const std::vector<Ref<AssetView>>& assetViews() const { return _assetViews; }
    std::vector<Ref<interaction::BaseComponent>> getComponents() const override;

    // These mirror a change of the object's list of assets, at its front.
    void pushAsset(const Value& record);
    void dropAsset();

    /// Draws every asset under that node, or with none on its own layer again.
    void reattach(const Ref<vexlin::Node>& parent = {}) override;
    /// Follows the object's position and records, and has the objects that it owns do the same.
    void updateView() override;
    /// Also of the objects that it owns.
    void setVisibility(bool visible) override;
    void setAlpha(double alpha) override;
    void showListener(const Value& listenerId) override;

    /// The object's node under a point of the stage, if any.
    Ref<vexlin::Node> hits(Point onStage) const;

    void addOutline();
    void removeOutline();

    /// Takes the clip's anchors, at each change of the animation of one of its asset views.
    void readAnchors(AnimationViewBase& view);

private:
    Ref<AssetView> createAssetView(const Value& record);
    std::string groupKeyOf(const AssetView& view) const;
    AssetViewGroup& groupOf(const AssetView& view);
    void destroyGroups();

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
