/*
 * Shows a short text that drifts up or down, fades out and then removes itself. The setters only
 * store values and return the object for chaining, so they must be called before `show`, which
 * builds the label, places it in a layer and starts the tweens. The outer element carries position
 * and alpha while the inner container carries the scale, which follows the camera's zoom.
 */
#include "gui/text/GUIFloatingText.h"

#include "gui/Elements.h"
#include "gui/MobileUIScale.h"
#include "platform/tween/Tweens.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "views/Layers.h"
#include "world/camera/Camera.h"

namespace zanderly::gui {
namespace {

constexpr Size kTextBox{300, 35};
constexpr double kDrift = 72;
constexpr double kExtraScale = 0.3;

} // namespace

GUIFloatingText::GUIFloatingText(std::string_view text, TextParameters parameters)
    : _text(text), _parameters(std::move(parameters)) {}

GUIFloatingText& GUIFloatingText::setStyle(std::string_view style) {
    if (!style.empty())
        _style = style;
    return *this;
}

GUIFloatingText& GUIFloatingText::setLayer(vexlin::Node& layer) {
    _layer = layer;
    return *this;
}

GUIFloatingText& GUIFloatingText::setPosition(Point position) {
    _position = position;
    return *this;
}

GUIFloatingText& GUIFloatingText::setFloatDirection(Direction direction) {
    _floatDirection = direction;
    return *this;
}

GUIFloatingText& GUIFloatingText::setAnimationTimes(double allTime, double alphaTime) {
    // Zero keeps the current time, so either of the two can be changed alone.
    if (allTime != 0)
        _animationTime = allTime;
    if (alphaTime != 0)
        _alphaTime = alphaTime;
    return *this;
}

void GUIFloatingText::show() {
    setMouseEnabled(false);
    _container = add(make<GUIContainer>());
    // Offset by half the box, so that scaling and positioning work from the middle of the text.
    _container->add(label(_text, _style, kTextBox, _parameters), {-kTextBox.width / 2, -kTextBox.height / 2});

    vexlin::Node& layer = _layer ? *_layer : *G::layers->ingameGuiLayer;
    const Point stageCenter{shell::StageUtil::stageWidth() / 2, shell::StageUtil::stageHeight() / 2};
    // A given position is in the layer's coordinates. The stage centre is converted by taking off
    // the layer's position: centre x 400 in a layer at -100 becomes 500.
    GUIContainer::setPosition(_position.value_or(stageCenter - layer.position()));
    layer.addChild(node());
    animate();

    // This subscription is what holds the text until it ends.
    G::camera->zoomChanged.addStrong(this, &GUIFloatingText::onZoomChanged);
    // The signal reports later changes, so the first scale is set by hand.
    onZoomChanged();
}

void GUIFloatingText::animate() {
    const bool sinks = _floatDirection == Direction::FLOAT_DOWN;
    // A sinking text starts above its position and ends on it, while a rising one starts on it:
    // for y = 200 the paths are 128 to 200 and 200 to 128.
    if (sinks)
        setY(y() - kDrift);
    // The delay makes the fade end together with the drift: with times of 2 and 0.5 it starts at
    // 1.5.
    platform::tween(*this, _alphaTime).alpha(0).delay(_animationTime - _alphaTime);
    platform::tween(*this, _animationTime)
        .y(platform::by(sinks ? kDrift : -kDrift))
        .ease(sinks ? platform::Ease::linear() : platform::Ease::quadOut())
        .onComplete(this, &GUIFloatingText::destroy);
}

void GUIFloatingText::onZoomChanged() {
    // A higher zoom shrinks the text, but never below the added 0.3: a UI scale of 1 at zoom 2
    // gives 0.8.
    _container->setScale(G::uiScale->scale() / G::camera->currentZoom() + kExtraScale);
}

void GUIFloatingText::destroy() {
    node().detachFromParent();
    // The camera may already be gone when the tween completes.
    if (G::camera)
        G::camera->zoomChanged.removeOwner(this);
    dispose();
}

} // namespace zanderly::gui
