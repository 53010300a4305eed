#pragma once

#include "platform/Stage.h"
#include "shell/input/TouchRoad.h"

#include <functional>
#include <optional>
#include <utility>

namespace zanderly::gui {
class GUIContainer;
}

namespace zanderly::shell {

class InputDevices;

/// The one receiver of the player's touches. It tells pans, pinches and taps apart, which the world carries out
/// (`TouchWorld`), and swallows the tap that ends a drag. Each touch that it lets through goes down its road
/// (`TouchRoad`): past the locks, then as a copy to its own listeners (of the four `platform::TouchEvent` types), then
/// down the stops from the screen to the map, until one takes it.
class UserInputManager : public virtual Object, public EventDispatcher {
public:
    static constexpr int PRIORITY_HIGH = 2;
    static constexpr int PRIORITY_NORMAL = 1;
    static constexpr int PRIORITY_LOW = 0;

    /// Answers true to keep a touch from the listeners and the scene. Panning goes on regardless.
    using LockCheck = std::function<bool(const platform::TouchEvent&)>;

    /// The back key was pressed while a popup is open.
    Signal<> backSignal;
    /// Where the pan was last anchored.
    Point oldMousePos;

    /// Starts listening, for good.
    void init();

    bool isZooming() const { return _startedZooming; }
    std::size_t getTouchPointsNum() const { return _touchPoints.size(); }
    /// The radius of the first finger's contact; 0 if unknown.
    int getTouchPointSize() const { return _touchPoints.empty() ? 0 : _touchPoints.front().size; }
    void resetTouchPoints();

    /// This gesture has panned or pinched.
    bool mouseMoved() const { return _mouseMoved; }
    /// The tap that ends this gesture is to be swallowed: the gesture was a drag, or what it began on has closed since.
    /// This manager alone decides it, from the gesture and from what lies in front of the screen.
    bool deleteClick() const { return _deleteClick; }

    /// Hears every tap, whatever the locks and whether it is swallowed. Above priority 0 it comes before this manager,
    /// and finds the flags as the gesture left them.
    template <class Owner, class Callback>
    void registerForInputAction(Owner* owner, Callback callback, int priority = PRIORITY_LOW) {
        _tapListeners.addEventListener(platform::TouchEvent::kTap, owner, std::move(callback), priority);
    }

    void unregisterForInputAction(const Object* owner, Method auto method) {
        _tapListeners.removeEventListener(platform::TouchEvent::kTap, owner, method);
    }

    /// Replaces the registrar's earlier check. It lapses if the registrar is freed. A lock is the road's first stop.
    void lock(Object& registrar, LockCheck check);
    void unlock(const Object& registrar);

    /// Where the handlers of touches stand, each at its stop.
    TouchRoad& road() { return _road; }
    /// Every touch of the stage, locked or not, by its `platform::TouchEvent` type. This manager hears it first and
    /// carries it; the others hear it once the game has reacted, and take nothing from it: they judge the screen
    /// afterwards, or end what any touch ends.
    EventDispatcher everyTouch;

private:
    struct TouchPoint {
        std::int32_t id;
        Point point;
        int size;
    };

    void onTouchBegin(const platform::TouchEvent& touch);
    void onTouchMove(const platform::TouchEvent& touch);
    void onTouchEnd(const platform::TouchEvent& touch);
    void onTap(const platform::TouchEvent& touch);
    void onMouseUpOnMap();
    /// A tip, popup or panel that lay in front when the gesture began and is gone by now took the gesture with it.
    void swallowIfFrontClosed();

    void addTouchPoint(const platform::TouchEvent& touch);
    void removeTouchPoint(std::int32_t id);
    double pinchDistance() const;
    bool isLocked(const platform::TouchEvent& touch) const;
    void deliver(const platform::TouchEvent& touch);
    void addWorldStops();
    void onTouch(const platform::TouchEvent& touch);

    void swipe();
    void moveWorld();

    std::vector<TouchPoint> _touchPoints;
    TouchRoad _road;
    EventDispatcher _tapListeners;
    Ref<InputDevices> _devices;
    Point _beginPosition;
    bool _mouseMoved = false;
    bool _deleteClick = false;
    /// What lay in front when the gesture began; an element is empty where there was none.
    bool _tipAtBegin = false;
    std::optional<Weak<gui::GUIContainer>> _popupAtBegin;
    std::optional<Weak<gui::GUIContainer>> _panelAtBegin;
    bool _touchOnGUI = false;
    bool _startedZooming = false;
    double _zoomStartValue = 1;
    double _zoomTouchStartDistance = 0;
};

} // namespace zanderly::shell
