/*
 * Holds an indicator's content over a world object, in the indicator layer. The constructor has
 * the content built; show() attaches it and subscribes to taps, zoom and visibility; hide() ends
 * the subscriptions and detaches it. After destroy() the content is gone and show() does nothing.
 */
#include "views/indicators/IndicatorView.h"

#include "gui/MobileUIScale.h"
#include "shell/G.h"
#include "views/Layers.h"
#include "views/indicators/IIndicatorBehaviour.h"
#include "views/objects/WorldObjectView.h"
#include "world/camera/Camera.h"
#include "world/objects/WorldObject.h"

namespace zanderly::views {

namespace {

/// This near to the smallest zoom, every indicator is seen.
constexpr double kOverviewZoomRange = 0.1;

} // namespace

world::WorldObjectViewData IndicatorView::request(IIndicatorBehaviour& content,
                                                  world::AdditionalViewPriority priority) {
    // The strong reference keeps the content alive until the view is made.
    return {world::INDICATOR_VIEW, priority, [content = Ref<IIndicatorBehaviour>(content)](world::IObjectView& view) {
                return make<IndicatorView>(view.getObject(), *content);
            }};
}

IndicatorView::IndicatorView(world::WorldObject& owner, IIndicatorBehaviour& content)
    : _owner(owner), _content(content) {
    _node->addChild(content.setup());
}

void IndicatorView::show() {
    if (!_content)
        return;
    // Placed before it joins the layer, so that it does not appear at an old position.
    update();
    G::layers->indicator->addChild(*_node);
    if (const auto area = _content->tapArea())
        area->addListener(vexlin::events::kTouchTap, this, &IndicatorView::forwardTap);
    updateZoom();
    G::camera->zoomChanged.add(this, &IndicatorView::updateZoom);
    // Other content follows its object only when update() is called from outside.
    if (_content->continuousUpdate())
        G::enterFrame.add(this, &IndicatorView::update);
    _content->visibilityChanged.add(this, &IndicatorView::updateVisibility);
}

void IndicatorView::update() {
    if (const auto owner = _owner.lock())
        _node->setPosition(owner->getGuiX(), owner->getGuiY());
}

void IndicatorView::hide() {
    endSubscriptions();
    _node->detachFromParent();
}

void IndicatorView::destroy() {
    // Has to come first: the zoom and visibility handlers use _content without checking it, so
    // their subscriptions must end before it is emptied.
    hide();
    if (const auto content = std::exchange(_content, nullptr))
        content->destroy();
    _owner = {};
}

void IndicatorView::updateZoom() {
    const double zoom = G::camera->currentZoom();
    // Cancels the camera's scaling, which keeps the size on screen steady: UI scale 1 at zoom 0.5
    // gives 2.
    _node->setScale(G::uiScale->scale() / zoom);
    // With a smallest zoom of 0.4, content that is not always shown appears below 0.5.
    setSeen(_content->showAlways() || zoom < G::camera->minZoom() + kOverviewZoomRange);
}

void IndicatorView::updateVisibility() {
    setSeen(_content->showAlways());
}

void IndicatorView::setSeen(bool seen) {
    _node->setVisible(seen);
    // Goes with visibility, so that unseen content takes no taps.
    _node->setTouchEnabled(seen);
}

void IndicatorView::forwardTap(const platform::TouchEvent& touch) {
    if (const auto node = _owner->getNode())
        node->dispatch(vexlin::events::kTouchTap, touch);
}

} // namespace zanderly::views
