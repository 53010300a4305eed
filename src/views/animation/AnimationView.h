#pragma once

#include "vexlin/scene/Node.h"
#include "views/animation/AnimationViewBase.h"

namespace zanderly::views {

class AnimationFx;

/// An animation view that stands by itself, on a node that its user adds to a layer.
class AnimationView final : public AnimationViewBase, public INodeOwner {
public:
    vexlin::Node& getNode() const { return *_node; }
    /// The shift of the animation that is playing stays.
    void setPosition(Point position);
    void destroy() override;

private:
    void constructed() override;
    void addClip(AnimationViewBase& view, vexlin::Clip& clip) override;
    void removeClip(AnimationViewBase& view, vexlin::Clip& clip) override;
    void setFx(AnimationViewBase& view, const Ref<vexlin::Clip>& clip) override;
    void offset(AnimationViewBase& view, Point by) override;

    const Ref<vexlin::Node> _node = make<vexlin::Node>();
    Ref<AnimationFx> _animationFx;
    Point _position;
    Point _shift;
};

} // namespace zanderly::views
