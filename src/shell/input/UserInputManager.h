#pragma once

#include "platform/Stage.h"

#include <functional>
#include <utility>

namespace zanderly::shell {

class InputDevices;

/// The one receiver of the player's touches. It hands them to the scene and, as copies, to its own listeners (of the
/// four `platform::TouchEvent` types), tells pans, pinches and taps on the map apart, which the world carries out
/// (`TouchWorld`), and swallows the tap that ends a drag.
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
    /// The tap that ends this gesture is to be swallowed.
    bool deleteClick() const { return _deleteClick; }
    /// Keeps the tap that ends this gesture from the scene and the map: what the gesture did was something else, such
    /// as closing a popup or performing an action.
    void swallowTap() { _deleteClick = true; }
    /// Runs `action` without changing whether this gesture's tap is swallowed, for what runs outside any touch.
    template <class Action>
    void leavingTapAlone(Action&& action) {
        const bool swallowed = _deleteClick;
        std::forward<Action>(action)();
        _deleteClick = swallowed;
    }

    /// Hears every tap, whatever the locks and whether it is swallowed. Above priority 0 it comes before this manager,
    /// and finds the flags as the gesture left them.
    template <class Owner, class Callback>
    void registerForInputAction(Owner* owner, Callback callback, int priority = PRIORITY_LOW) {
        platform::stage().addEventListener(platform::TouchEvent::kTap, owner, std::move(callback), priority);
    }

    void unregisterForInputAction(const Object* owner, Method auto method) {
        platform::stage().removeEventListener(platform::TouchEvent::kTap, owner, method);
    }

    /// Replaces the registrar's earlier check. It lapses if the registrar is freed.
    void lock(Object& registrar, LockCheck check);
    void unlock(const Object& registrar);

private:
    struct TouchPoint {
        std::int32_t id;
        Point point;
        int size;
    };

    struct Lock {
        Weak<Object> registrar;
        LockCheck check;
    };

    void onTouchBegin(const platform::TouchEvent& touch);
    void onTouchMove(const platform::TouchEvent& touch);
    void onTouchEnd(const platform::TouchEvent& touch);
    void onTap(const platform::TouchEvent& touch);
    void onMouseUpOnMap();
    /// On the frame after the pointer up, once the tap of the same lift has seen the flag.
    void resetDeleteClick() { _deleteClick = false; }

    void addTouchPoint(const platform::TouchEvent& touch);
    void removeTouchPoint(std::int32_t id);
    double pinchDistance() const;
    bool isLocked(const platform::TouchEvent& touch) const;
    void deliver(const platform::TouchEvent& touch);

    void swipe();
    void moveWorld();
    void moveToPoint(const platform::TouchEvent& touch);

    std::vector<TouchPoint> _touchPoints;
    std::vector<Lock> _lockChecks;
    Ref<InputDevices> _devices;
    Point _beginPosition;
    bool _mouseMoved = false;
    bool _deleteClick = false;
    bool _touchOnGUI = false;
    bool _startedZooming = false;
    double _zoomStartValue = 1;
    double _zoomTouchStartDistance = 0;
};

} // namespace zanderly::shell
