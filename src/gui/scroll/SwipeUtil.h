#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"
#include "platform/Clock.h"

#include <array>
#include <functional>

namespace zanderly::gui {

class IScrollView;

enum class SwipeAxis { X, Y };

/// How far a swipe has come along its axis, in GUI units and milliseconds.
struct Swipe {
    // Since it began.
    double swipeDistance;
    double swipeTime;
    // Since the last move; at the end, since the move before that.
    double swipeOffset;
    double timeOffset;
};

/// What a client does with a swipe. Any may be left out.
struct SwipeCallbacks {
    /// Gets the pointer in stage pixels, and answers whether it takes the swipe. Without it every swipe is taken.
    std::function<bool(Point)> start;
    std::function<void(const Swipe&)> move;
    std::function<void(const Swipe&)> end;
};

/// Recognises swipes for lists and pages. At each touch, the newest registration of each axis that accepts owns that
/// axis until the touch ends. A registration ends with its owner's subscriptions.
class SwipeUtil : public virtual Object {
public:
    void enable();
    void disable();

    void registerForSwiping(Object* owner, std::string_view id, SwipeAxis axis, SwipeCallbacks callbacks);
    /// Has the view follow the swipes that `accepts` takes.
    void registerScrollView(Object* owner, std::string_view id, SwipeAxis axis, gui::IScrollView& view,
                            std::function<bool(Point)> accepts = {});
    /// Keeps swipes on both axes from all earlier registrations.
    void registerShield(Object* owner, std::string_view id);
    /// Removes the owner's newest registration of that id from each axis. A swipe that it owns gets no end.
    void unregisterFromSwiping(const Object* owner, std::string_view id);

    /// Ends the swipe that the id owns, if any, without its end callback.
    void breakSwipe(std::string_view id);

private:
    struct Registration;

    struct Sample {
        double position = 0;
        platform::Millis time = 0;
    };

    struct Gesture {
        Swipe measure(Sample now, Sample reference) const;

        Ref<Registration> owner;
        Sample start;
        Sample last;
        Sample beforeLast;
    };

    struct Controller {
        Sample sample() const;

        SwipeAxis axis;
        /// Newest first.
        std::vector<Ref<Registration>> registrations;
        Gesture gesture;
    };

    void constructed() override;
    void onTouchBegin();
    void onTouchMove();
    void onTouchEnd();

    std::array<Controller, 2> _controllers{Controller{SwipeAxis::X}, Controller{SwipeAxis::Y}};
};

} // namespace zanderly::gui
