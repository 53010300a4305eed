/*
 * Turns the toolkit's touch events into swipes, handled separately for the X and the Y axis. On
 * touch begin each axis asks its registrations in turn and keeps the first taker in its gesture;
 * moves and the end are then sent to that registration alone, measured from stored samples. One
 * touch can thus drive two owners, one for each axis. Unregistering, breaking a swipe and
 * disabling all clear the gesture's owner, after which the rest of the touch is ignored.
 */
#include "gui/scroll/SwipeUtil.h"

#include "gui/MobileUIScale.h"
#include "gui/ToolkitContext.h"
#include "gui/scroll/IScrollView.h"
#include "platform/Stage.h"

#include <algorithm>

namespace zanderly::gui {

using platform::TouchEvent;

/// The callbacks are held as the owner's listeners, which is what ends them with it.
struct SwipeUtil::Registration : public virtual Object {
    Registration(Object* client, std::string_view name, SwipeCallbacks callbacks) : owner(client), id(name) {
        asked.add(client, [start = std::move(callbacks.start)](bool& taken) {
            // A missing start callback counts as acceptance, which is how a shield, registered
            // with no callbacks at all, takes a swipe and does nothing with it.
            taken = !start || start(platform::stage().pointer());
        });
        if (callbacks.move)
            moved.add(client, std::move(callbacks.move));
        if (callbacks.end)
            ended.add(client, std::move(callbacks.end));
    }

    bool accepts() const {
        // Stays false when the listener has gone with its client, so a dead registration refuses
        // and the touch falls to an older one.
        bool taken = false;
        asked.dispatch(taken);
        return taken;
    }

    Weak<Object> owner;
    std::string id;
    Signal<bool&> asked;
    Signal<const Swipe&> moved;
    Signal<const Swipe&> ended;
};

void SwipeUtil::constructed() {
    Object::constructed();
    enable();
}

void SwipeUtil::enable() {
    EventDispatcher& touches = ToolkitContext::installed()->touches();
    touches.addEventListener(TouchEvent::kBegin, this, &SwipeUtil::onTouchBegin);
    touches.addEventListener(TouchEvent::kMove, this, &SwipeUtil::onTouchMove);
    touches.addEventListener(TouchEvent::kEnd, this, &SwipeUtil::onTouchEnd);
}

void SwipeUtil::disable() {
    ToolkitContext::installed()->touches().removeEventListeners(this);
    // The end of a swipe under way would go unheard, and the next touch would carry it on.
    for (Controller& controller : _controllers)
        controller.gesture = {};
}

void SwipeUtil::registerForSwiping(Object* owner, std::string_view id, SwipeAxis axis, SwipeCallbacks callbacks) {
    auto& registrations = _controllers[static_cast<std::size_t>(axis)].registrations;
    // Registrations whose client has gone are dropped here, when the next one arrives on the same
    // axis. The `asked` signal shows this because it gets a listener in every registration,
    // whereas `moved` and `ended` may be empty from the start.
    std::erase_if(registrations, [](const Ref<Registration>& old) { return old->asked.empty(); });
    registrations.insert(registrations.begin(), make<Registration>(owner, id, std::move(callbacks)));
}

void SwipeUtil::registerScrollView(Object* owner, std::string_view id, SwipeAxis axis, IScrollView& view,
                                   std::function<bool(Point)> accepts) {
    // The callbacks hold the view weakly, so a registration neither keeps it alive nor calls it
    // once it is gone; the swipe is then refused.
    const Weak<IScrollView> list(view);
    const auto start = [list, accepts = std::move(accepts)](Point pointer) {
        const bool taken = list && (!accepts || accepts(pointer));
        if (taken)
            list->stop();
        return taken;
    };
    const auto move = [list](const Swipe& swipe) {
        if (list)
            list->moveBy(swipe.swipeOffset);
    };
    const auto end = [list](const Swipe& swipe) {
        if (list)
            list->moveByWithInertia(swipe.timeOffset, swipe.swipeOffset);
    };
    registerForSwiping(owner, id, axis, {start, move, end});
}

void SwipeUtil::registerShield(Object* owner, std::string_view id) {
    for (const Controller& controller : _controllers)
        registerForSwiping(owner, id, controller.axis, {});
}

void SwipeUtil::unregisterFromSwiping(const Object* owner, std::string_view id) {
    for (Controller& controller : _controllers) {
        const auto found = std::ranges::find_if(controller.registrations, [&](const Ref<Registration>& registration) {
            return registration->owner == owner && registration->id == id;
        });
        if (found == controller.registrations.end())
            continue;
        if (controller.gesture.owner == *found)
            controller.gesture.owner.reset();
        (*found)->asked.removeAll();
        // `onTouchBegin` may be walking its own copy of the list, which still holds this
        // registration. With its start listener removed above, it refuses there as well.
        controller.registrations.erase(found);
    }
}

void SwipeUtil::breakSwipe(std::string_view id) {
    for (Controller& controller : _controllers) {
        if (controller.gesture.owner && controller.gesture.owner->id == id)
            controller.gesture = {};
    }
}

SwipeUtil::Sample SwipeUtil::Controller::sample() const {
    // The pointer is in stage pixels, so dividing by the scale gives GUI units: a pointer at 300
    // with a scale of 2 is at 150.
    const Point pointer = platform::stage().pointer();
    return {(axis == SwipeAxis::X ? pointer.x : pointer.y) / ToolkitContext::installed()->scale().scale(),
            platform::clock().now()};
}

Swipe SwipeUtil::Gesture::measure(Sample now, Sample reference) const {
    return {.swipeDistance = now.position - start.position,
            .swipeTime = static_cast<double>(now.time - start.time),
            .swipeOffset = now.position - reference.position,
            .timeOffset = static_cast<double>(now.time - reference.time)};
}

void SwipeUtil::onTouchBegin() {
    for (Controller& controller : _controllers) {
        // A copy, since a start callback may register or unregister and so change the list while
        // it is being searched.
        const std::vector<Ref<Registration>> candidates = controller.registrations;
        const auto taker = std::ranges::find_if(candidates, &Registration::accepts);
        if (taker == candidates.end())
            continue;
        // All three samples, or a mere tap would end as a flick from the edge of the screen.
        const Sample now = controller.sample();
        controller.gesture = {*taker, now, now, now};
    }
}

void SwipeUtil::onTouchMove() {
    for (Controller& controller : _controllers) {
        Gesture& gesture = controller.gesture;
        if (!gesture.owner)
            continue;
        // Keeps the two newest samples. With a begin at 100 and moves to 110 and 125, the second
        // move reports an offset of 15 and a distance of 25.
        gesture.beforeLast = std::exchange(gesture.last, controller.sample());
        gesture.owner->moved.dispatch(gesture.measure(gesture.last, gesture.beforeLast));
    }
}

void SwipeUtil::onTouchEnd() {
    for (Controller& controller : _controllers) {
        // The gesture is cleared before the callback runs, so nothing done there meets a swipe
        // still under way, and the local copy keeps the registration alive meanwhile. The offset
        // is taken from `beforeLast`, because a finger usually lifts where it last moved: with
        // moves to 110 and 125 and an end at 125, it is 15 and not 0.
        const Gesture gesture = std::exchange(controller.gesture, {});
        if (gesture.owner)
            gesture.owner->ended.dispatch(gesture.measure(controller.sample(), gesture.beforeLast));
    }
}

} // namespace zanderly::gui
