/*
 * Keeps a centre and a zoom, and derives from them the offset of the world layers. Changes of the
 * centre are clamped to the background before the layers move, and listeners are told afterwards.
 * Two tweeners drive animated moves and zooms through the same setters that direct changes use,
 * while direct dragging or pinching stops them. On every frame the zoom may also drift back within
 * its limits.
 */
#include "world/camera/Camera.h"

#include "base/Numbers.h"
#include "extensions/Device.h"
#include "platform/Window.h"
#include "shell/Config.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/StageUtil.h"
#include "shell/input/UserInputManager.h"
#include "world/WorldLayers.h"
#include "world/camera/Tweener.h"
#include "world/objects/WorldObject.h"
#include "world/village/Player.h"

#include <algorithm>
#include <cmath>

namespace zanderly::world {
namespace {

// At a speed factor of 1, a move of 1000 units takes 0.7 seconds.
constexpr double kSecondsPerWorldUnit = 0.0007;
constexpr double kSecondsPerZoomUnit = 0.5;
constexpr double kSmallestZoomStep = 0.001;

constexpr Rect kBackground{-STAGE3D_BACKGROUND_WIDTH / 2, -shell::Config::MAP_DIFF_UP, STAGE3D_BACKGROUND_WIDTH,
                           STAGE3D_BACKGROUND_HEIGHT};

Size stageSize() {
    return {shell::StageUtil::stageWidth(), shell::StageUtil::stageHeight()};
}

ZoomLimits limitsOfStage() {
    return ZoomLimits::forScreen(stageSize(), platform::stage().dpi(), extensions::Device::totalRAM());
}

} // namespace

Camera::Camera()
    : _limits(limitsOfStage()), _cameraPositionTweener(make<Tweener>(kSecondsPerWorldUnit)),
      _cameraZoomTweener(make<Tweener>(kSecondsPerZoomUnit)) {}

void Camera::constructed() {
    Object::constructed();
    shell::StageUtil::screenResized().add(this, &Camera::handleResize);
    reset();
    G::enterFrame.add(this, &Camera::springBack);
}

void Camera::reset() {
    _cameraPositionTweener->reset();
    _cameraZoomTweener->reset();
    _zoom = roundZoom(_limits.defaultZoom);
    updateSize();
    _center = {_size.width / 2, _size.height / 2};
    zoomChanged.dispatch();
}

void Camera::updateSize() {
    _size = stageSize();
    clampCenter();
}

/// A window, unlike a phone's screen, can grow to any size: the limits follow it, and the same height of the village
/// stays in view.
void Camera::handleResize() {
    // The former default has to be read before the limits are replaced. If it goes from 0.5 to 1,
    // a zoom of 0.8 becomes 1.6 before clamping.
    const double formerDefault = _limits.defaultZoom;
    _limits = limitsOfStage();
    _zoom = roundZoom(std::clamp(_zoom * _limits.defaultZoom / formerDefault, absoluteMinZoom(), absoluteMaxZoom()));
    updateSize();
    updateLayers();
    zoomChanged.dispatch();
}

void Camera::setCenterPosition(Point center) {
    if (std::isnan(center.x) || std::isnan(center.y))
        return;
    _center = center;
    updateLayers();
    mapMoved.dispatch();
}

void Camera::moveCenter(Point offset) {
    setCenterPosition(_center + offset);
    // The tweener is stopped here and not in `setCenterPosition`, because a running move calls
    // that method at its steps and would stop itself.
    _cameraPositionTweener->reset();
}

void Camera::centerOnPlayer() {
    centerOnWorldObject(G::player->hero.lock());
}

void Camera::centerOnWorldObject(const Ref<WorldObject>& object) {
    if (!object)
        return;
    WorldLayers::installed().resetLayers();
    setCenterPosition(object->getIngameHudCameraPosition());
}

void Camera::animateTo(Point target, double zoom, double speedFactor) {
    animateToAndNotify(target, {}, zoom, speedFactor);
}

void Camera::animateToAndNotify(Point target, std::function<void()> arrived, double zoom, double speedFactor) {
    // The start is captured by value, so the steps interpolate from where the move began and not
    // from the centre they are changing.
    const auto move = [this, start = _center, target](double share) {
        setCenterPosition(interpolate(start, target, share));
    };
    _cameraPositionTweener->tweenAndNotify(distance(_center, target), speedFactor, move, std::move(arrived));
    if (zoom == 0 || std::isnan(zoom))
        return;
    // Steps go through `applyZoom`, since `setZoom` would reset the very tweener that is running
    // them.
    const auto scale = [this, start = _zoom, zoom](double share) { applyZoom(std::lerp(start, zoom, share)); };
    _cameraZoomTweener->tweenAndNotify(std::abs(zoom - _zoom), speedFactor, scale);
}

void Camera::setZoom(double zoom) {
    if (std::isnan(zoom))
        return;
    _cameraZoomTweener->reset();
    applyZoom(zoom);
}

void Camera::applyZoom(double zoom) {
    _zoom = _limits.resist(zoom);
    updateLayers();
    zoomChanged.dispatch();
}

void Camera::springBack() {
    // While the player pinches or a popup shows, the zoom may stay beyond its limits; the drift
    // resumes afterwards.
    if ((G::inputMgr && G::inputMgr->isZooming()) || (G::screens && G::screens->showsPopup()))
        return;
    const double zoom = _limits.springBack(_zoom);
    // Tiny steps are dropped, so a settled zoom does not move the layers and notify listeners on
    // every frame.
    if (std::abs(zoom - _zoom) <= kSmallestZoomStep)
        return;
    _zoom = zoom;
    updateLayers();
    zoomChanged.dispatch();
}

/// Where the view is larger than the background, the left and top edges win.
void Camera::clampCenter() {
    // A stage 1000 wide at zoom 0.5 shows 2000 units, so the centre has to stay 1000 units inside
    // the left and right edges.
    const Rect reach = kBackground.inflated(-currentWidth() / 2, -currentHeight() / 2);
    // With a view wider than the background, `reach.right()` is less than `reach.left()`.
    // `std::clamp` does not allow such bounds, while this order of min and max yields the left
    // edge.
    _center.x = std::max(std::min(_center.x, reach.right()), reach.left());
    _center.y = std::max(std::min(_center.y, reach.bottom()), reach.top());
}

void Camera::updateLayers() {
    clampCenter();
    // With the centre at 300 and 1000 units in view, x is 200: world point 300 then lies at 500,
    // the middle of the view. The sum is rounded to whole units before the zoom applies.
    WorldLayers::installed().setLayersPosition(roundHalfUp(-_center.x + currentWidth() / 2),
                                               roundHalfUp(-_center.y + currentHeight() / 2), _zoom);
}

void Camera::toggleFullscreen() {
    _inFullscreen = !_inFullscreen;
    platform::stage().window().setFullScreen(_inFullscreen);
    updateSize();
}

void Camera::turnOffFullscreen() {
    if (_inFullscreen)
        toggleFullscreen();
}

} // namespace zanderly::world
