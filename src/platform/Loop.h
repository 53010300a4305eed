#pragma once

#include "base/Signal.h"
#include "platform/Clock.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zanderly::platform {

/// Names a call that waits for its turn, so that it can be cancelled. The default names none.
enum class CallId : std::uint64_t {};

/// The player asks to end the program, as with the window's close button. A listener that must first ask the player
/// something holds it, and quits later itself.
struct CloseRequest {
    /// Asked by the system (a signal) rather than by the player's hand: nobody may be looking at the window.
    bool bySignal = false;
    bool held = false;
};

/// What escaped from a turn.
struct UncaughtError {
    std::string message;
};

/// Delivers everything that happens, one turn at a time, and frees released objects between turns. It never sleeps or
/// looks at the outside by itself: the desktop application or a test drives it.
class Loop : public Service<Loop> {
public:
    Loop();
    ~Loop();

    // A frame is these four in order, each a turn of its own.

    /// With the seconds since the last frame. For the platform's own animations.
    Signal<double> frameAdvance;
    Signal<> frameEnter;
    Signal<> frameExit;
    /// For the platform, to put the finished picture on the screen.
    Signal<> framePresent;

    Signal<> activated;
    Signal<> deactivated;
    Signal<> suspended;
    Signal<> exiting;
    Signal<CloseRequest&> closeRequested;
    /// The arguments that the application was opened with; a link is the first.
    Signal<const std::vector<std::string>&> invoked;
    Signal<const UncaughtError&> uncaughtError;

    /// Calls a method or closure once after the delay, in a turn of its own even if the delay is 0. The call lapses
    /// with its owner's subscriptions.
    template <class Owner, class Callback>
    CallId after(Owner* owner, Millis delay, Callback callback) {
        Signal<> call;
        call.add(owner, std::move(callback));
        return schedule(delay, std::move(call));
    }

    /// Calls in a later turn, in the order of posting.
    template <class Owner, class Callback>
    CallId post(Owner* owner, Callback callback) {
        return after(owner, 0, std::move(callback));
    }

    /// For code that is no `Object`.
    CallId afterUnowned(Millis delay, std::function<void()> callback);
    /// The one operation that other threads may use. The closure must hold no `Ref`, `Weak` or `Value`.
    void postFromThread(std::function<void()> callback);

    /// Makes the call that is being made once more after the delay, keeping its listener and its place in the queue, so
    /// that a beat allocates nothing. It answers the new id; the call must be the one that is being made.
    CallId repeat(CallId call, Millis delay);

    /// Does nothing for a call that has been made or cancelled.
    void cancel(CallId call);
    bool isPending(CallId call) const;

    /// Ends the program after this turn; `exiting` is still sent.
    void quit(int exitCode = 0);
    /// Quits unless a listener of `closeRequested` holds it.
    void requestClose(bool bySignal = false);
    std::optional<int> exitCode() const { return _exitCode; }

    bool isActive() const { return _active; }
    std::uint64_t frameCount() const { return _frameCount; }

    // For the platform, and whoever drives the loop.

    /// Runs the work, reports what it throws, and frees what it released.
    void runTurn(const std::function<void()>& work);
    /// Makes the calls that are due; those that they schedule wait for the next time. Answers whether there were any.
    bool runDueCalls();
    void runFrame();
    /// When `runDueCalls` next has something to do.
    std::optional<Millis> nextDue() const;

    /// Sends `activated` or `deactivated` if that is a change.
    void setActive(bool active);
    void reportError(std::string message);
    /// How `postFromThread` ends the driver's sleep. Set it before any other thread runs.
    void setWaker(std::function<void()> waker);

private:
    struct Queues;

    CallId schedule(Millis delay, Signal<> call);

    std::unique_ptr<Queues> _queues;
    std::optional<int> _exitCode;
    std::uint64_t _frameCount = 0;
    Millis _lastFrameAt;
    int _turnDepth = 0;
    bool _active = true;
    bool _reporting = false;
};

inline Loop& loop() {
    return Loop::current();
}

} // namespace zanderly::platform
