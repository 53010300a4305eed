#pragma once

#include "base/Geometry.h"
#include "base/Object.h"

#include <utility>

namespace zanderly::platform {
struct TouchEvent;
}

namespace zanderly::shell {

/// What the player's touches, wheel and keys do beyond the screens: the input manager tells gestures apart, and this
/// carries them out on the camera, the map and what is being placed. The world answers it; start-up installs it.
class TouchWorld : public virtual Object {
public:
    /// The interface's own layer has something at that point of the stage.
    virtual bool interfaceAt(Point pointer) const = 0;

    virtual double zoom() const = 0;
    virtual void setZoom(double zoom) = 0;
    /// Moves the camera's centre by that much of the world.
    virtual void pan(Point step) = 0;
    /// Something holds the camera where it is.
    virtual bool panLocked() const = 0;
    /// The camera shows the whole village, so that a pan may go on past the stage's edge.
    virtual bool inFullscreen() const = 0;

    /// An object being placed follows the finger, so that a drag moves it rather than the map.
    virtual bool carriesObject() = 0;
    /// The wait of a long press that starts the edit mode is over.
    virtual void stopEditWait() = 0;

    /// The road's stops that the world answers, each saying whether it took the touch. What stays in place on the
    /// screen, by the scene's hit test, and a tap on an element that lies above the scene.
    virtual bool takeOnInterface(const platform::TouchEvent& touch) = 0;
    /// The village's objects, by the scene's hit test.
    virtual bool takeOnObjects(const platform::TouchEvent& touch) = 0;
    /// A tap that hit nothing, on an occupied tile: it goes to its object.
    virtual bool tapTile(const platform::TouchEvent& tap) = 0;
    /// A tap on the ground: the hero walks there.
    virtual bool tapMap(const platform::TouchEvent& tap) = 0;
    virtual void showGrid(bool visible) = 0;

    /// The answer that start-up installs with the registry (app/GameSetup.cpp). Empty outside.
    static const Ref<TouchWorld>& installed() { return _installed; }
    static void install(Ref<TouchWorld> world) { _installed = std::move(world); }

private:
    static inline Ref<TouchWorld> _installed;
};

} // namespace zanderly::shell
