#pragma once

#include "base/Signal.h"
#include "world/camera/ZoomLimits.h"

#include <algorithm>
#include <functional>

namespace zanderly::world {

class Tweener;
class WorldObject;

/// Decides which part of the village is seen and how large, and moves the world layers to match.
class Camera : public virtual Object {
public:
    Camera();

    Signal<> mapMoved;
    Signal<> zoomChanged;

    /// The world point in the middle of the screen.
    Point getCenterPosition() const { return _center; }
    double currentZoom() const { return _zoom; }
    // The visible part of the world, in world units.
    double currentWidth() const { return _size.width / _zoom; }
    double currentHeight() const { return _size.height / _zoom; }

    double minZoom() const { return _limits.minZoom; }
    double maxZoom() const { return _limits.maxZoom; }
    double defaultZoom() const { return _limits.defaultZoom; }
    double absoluteMinZoom() const { return _limits.absoluteMinZoom; }
    double absoluteMaxZoom() const { return _limits.absoluteMaxZoom; }

    void setCenterPosition(Point center);
    /// For dragging: it also stops a move that is under way.
    void moveCenter(Point offset);
    /// For pinching: it also stops a zoom that is under way.
    void setZoom(double zoom);
    void centerOnPlayer();
    void centerOnWorldObject(const Ref<WorldObject>& object);

    /// A zoom of 0 leaves the zoom alone. The speed factor multiplies the duration.
    void animateTo(Point target, double zoom = 0, double speedFactor = 1);
    /// The camera holds `arrived` until it arrives, and drops it uncalled if the move is stopped.
    void animateToAndNotify(Point target, std::function<void()> arrived, double zoom = 0, double speedFactor = 1);

    /// Back to the default zoom with no move under way. The layers follow at the next change.
    void reset();
    void updateSize();

    // The lock only tells the input not to drag the map. It is counted: the map stays still while any holder that
    // locked it has not let go.
    void lock() { ++_locks; }
    void unlock() { _locks = std::max(_locks, 1) - 1; }
    bool isLocked() const { return _locks > 0; }

    bool inFullscreen() const { return _inFullscreen; }
    void toggleFullscreen();
    void turnOffFullscreen();

private:
    void constructed() override;
    void applyZoom(double zoom);
    void springBack();
    void handleResize();
    void clampCenter();
    void updateLayers();

    ZoomLimits _limits;
    Point _center;
    double _zoom = 1;
    Size _size;
    Ref<Tweener> _cameraPositionTweener;
    Ref<Tweener> _cameraZoomTweener;
    int _locks = 0;
    bool _inFullscreen = false;
};

} // namespace zanderly::world
