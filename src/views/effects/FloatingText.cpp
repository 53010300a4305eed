/*
 * Shows a text that drifts, fades and then takes itself away. The setters store values and return
 * the object for chaining, and show() reads them once, so they must come before it. Two containers
 * share the work: the tweens move and fade the outer one, while the zoom handler scales the inner
 * one, so neither overwrites the other.
 */
#include "views/effects/FloatingText.h"

#include "gui/Elements.h"
#include "gui/MobileUIScale.h"
#include "platform/tween/Tweens.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "views/Layers.h"
#include "world/camera/Camera.h"

namespace zanderly::views {
namespace {

constexpr Size kTextBox{300, 35};
constexpr double kDrift = 72;
constexpr double kExtraScale = 0.3;

} // namespace

FloatingText::FloatingText(std::string_view text, gui::TextParameters parameters)
    : _text(text), _parameters(std::move(parameters)) {}

FloatingText& FloatingText::setStyle(std::string_view style) {
    if (!style.empty())
        _style = style;
    return *this;
}

FloatingText& FloatingText::setLayer(vexlin::Node& layer) {
    _layer = layer;
    return *this;
}

FloatingText& FloatingText::setPosition(Point position) {
    _position = position;
    return *this;
}

FloatingText& FloatingText::setFloatDirection(Direction direction) {
    _floatDirection = direction;
    return *this;
}

FloatingText& FloatingText::setAnimationTimes(double allTime, double alphaTime) {
    if (allTime != 0)
        _animationTime = allTime;
    if (alphaTime != 0)
        _alphaTime = alphaTime;
    return *this;
}

void FloatingText::show() {
    setMouseEnabled(false);
    _container = add(make<gui::GUIContainer>());
    _container->add(gui::label(_text, _style, kTextBox, _parameters), {-kTextBox.width / 2, -kTextBox.height / 2});

    // A layer that has gone away since setLayer() counts as none, because it is held weakly.
    vexlin::Node& layer = _layer ? *_layer : *G::layers->ingameGuiLayer;
    const Point stageCenter{shell::StageUtil::stageWidth() / 2, shell::StageUtil::stageHeight() / 2};
    // The qualified call is needed, as this class's own setPosition() only stores the point.
    // Subtracting the layer's position puts the default mid-stage: with a stage 800 wide and an
    // unscaled layer at x -100, the text gets x 500 and appears at 400.
    gui::GUIContainer::setPosition(_position.value_or(stageCenter - layer.position()));
    layer.addChild(node());
    animate();

    // This subscription is what holds the text until it ends.
    G::camera->zoomChanged.addStrong(this, &FloatingText::onZoomChanged);
    // The signal tells only of changes, so the first scale is set by hand.
    onZoomChanged();
}

void FloatingText::animate() {
    const bool sinks = _floatDirection == Direction::FLOAT_DOWN;
    // Starts 72 higher so that it ends on the position asked for: for y 200 it goes from 128 to
    // 200, whereas a rising text goes from 200 to 128.
    if (sinks)
        setY(y() - kDrift);
    // The delay makes fade and drift end together: with the defaults it waits 2.5 seconds, then
    // fades for 0.5.
    platform::tween(*this, _alphaTime).alpha(0).delay(_animationTime - _alphaTime);
    platform::tween(*this, _animationTime)
        .y(platform::by(sinks ? kDrift : -kDrift))
        .ease(sinks ? platform::Ease::linear() : platform::Ease::quadOut())
        .onComplete(this, &FloatingText::destroy);
}

void FloatingText::onZoomChanged() {
    // Dividing by the zoom offsets the camera's scaling; the extra 0.3 is added afterwards. UI
    // scale 1 at zoom 2 gives 0.5 + 0.3 = 0.8.
    _container->setScale(G::uiScale->scale() / G::camera->currentZoom() + kExtraScale);
}

void FloatingText::destroy() {
    node().detachFromParent();
    // Gives up the strong subscription from show(); the camera may already be gone.
    if (G::camera)
        G::camera->zoomChanged.removeOwner(this);
    dispose();
}

} // namespace zanderly::views
