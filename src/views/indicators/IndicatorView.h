#pragma once

#include "vexlin/scene/Node.h"
#include "world/objects/AdditionalViews.h"

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::views {

class IIndicatorBehaviour;

/// Holds an indicator's content over a world object, at one size on the screen whatever the zoom, and hands its taps
/// on to the object.
class IndicatorView final : public world::IAdditionalView {
public:
    /// What to ask of the object for an indicator with that content:
    ///
    ///     _viewId = object.showAdditionalView(IndicatorView::request(*content));
    static world::WorldObjectViewData request(IIndicatorBehaviour& content,
                                              world::AdditionalViewPriority priority = world::PRIORITY_NORMAL);

    IndicatorView(world::WorldObject& owner, IIndicatorBehaviour& content);

    Ref<vexlin::Node> getNode() const override { return _node; }

    void show() override;
    /// The content stays built.
    void hide() override;
    void update() override;
    void destroy() override;

private:
    void updateZoom();
    void updateVisibility();
    void setSeen(bool seen);
    void forwardTap(const platform::TouchEvent& touch);

    Weak<world::WorldObject> _owner;
    const Ref<vexlin::Node> _node = make<vexlin::Node>();
    Ref<IIndicatorBehaviour> _content;
};

} // namespace zanderly::views
