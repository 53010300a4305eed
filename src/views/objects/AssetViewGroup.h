#pragma once

#include "base/Pool.h"
#include "vexlin/scene/Node.h"
#include "views/objects/AssetView.h"

namespace zanderly::views {

class AnimationFx;

/// The assets of one object on one layer. Their clips share the group's node, so the object is sorted as one; only a
/// shifted clip gets a node of its own beside it. All of these take the object's taps.
class AssetViewGroup final : public INodeOwner, public Pooled {
public:
    AssetViewGroup(world::WorldObject& object, vexlin::Node& parent, Point position);

    vexlin::Node& getNode() const { return *_node; }

    /// The views in front are drawn over the others.
    void add(AssetView& view, bool inFront = false);
    void remove(AssetView& view);
    void update(Point position);
    void setAlpha(double alpha);
    void destroy();

private:
    struct Member {
        Ref<AssetView> view;
        /// The clip while it is shown.
        Ref<vexlin::Clip> clip{};
        Ref<vexlin::Node> separateNode{};
        Ref<AnimationFx> fx{};
    };

    void constructed() override;
    void addClip(AnimationViewBase& view, vexlin::Clip& clip) override;
    void removeClip(AnimationViewBase& view, vexlin::Clip& clip) override;
    void setFx(AnimationViewBase& view, const Ref<vexlin::Clip>& clip) override;
    void offset(AnimationViewBase& view, Point by) override;

    std::vector<Member>::iterator find(const AnimationViewBase& view);
    void detach(Member& member);
    void listenOn(vexlin::Node& node);
    void handleTap(const platform::TouchEvent& touch);

    Weak<world::WorldObject> _object;
    const Ref<vexlin::Node> _node = make<vexlin::Node>();
    std::vector<Member> _members;
};

} // namespace zanderly::views
