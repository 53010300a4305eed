#pragma once

#include "vexlin/scene/Node.h"
#include "views/objects/AdditionalViews.h"

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::views {

class IIndicatorBehaviour;

/// Holds an indicator's content over a world object, at one size on the screen whatever the zoom, and hands its taps
/// on to the object.
class IndicatorView final : public IAdditionalView {
public:
    /// What to ask of the object for an indicator with that content:
    ///
    ///     _viewId = object.showAdditionalView(IndicatorView::request(*content));
    static WorldObjectViewData request(IIndicatorBehaviour& content, AdditionalViewPriority priority = PRIORITY_NORMAL);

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
