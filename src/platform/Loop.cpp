/*
 * Keeps delayed calls in order of their due time and makes them one by one, each with a fresh id.
 * `runDueCalls` first queues what other threads have posted, then takes out the calls that are
 * due, and `repeat` lets the current one go back in. Calls and frames alike go through `runTurn`,
 * which catches what they throw and frees released objects once the outermost turn has ended.
 */
#include "platform/Loop.h"

#include "base/ScopeGuard.h"
#include "platform/OperatingSystem.h"

#include <algorithm>
#include <limits>
#include <map>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace zanderly::platform {
namespace {

// Ids are never used again, so one that has outlived its loop cannot name a call of the next.
std::uint64_t lastCallId = 0;

// A negative delay counts as 0, and the upper limit keeps the sum from overflowing. At time 1000,
// a delay of -5 is due at 1000, and the largest delay at the largest time.
Millis dueAfter(Millis delay) {
    const Millis now = clock().now();
    return now + std::clamp<Millis>(delay, 0, std::numeric_limits<Millis>::max() - now);
}

} // namespace

struct Loop::Queues {
    using Calls = std::map<std::pair<Millis, CallId>, Signal<>>;
    using DueTimes = std::unordered_map<CallId, Millis>;

    /// The call that is being made, taken out of the queue; `repeat` puts it back.
    struct Running {
        Calls::node_type call;
        DueTimes::node_type due;
        bool isRepeated = false;
    };

    // Takes the whole list under the lock and leaves an empty one, so that no closure runs while
    // the lock is held.
    std::vector<std::function<void()>> takeArrivals() {
        const std::lock_guard lock(arrivalsMutex);
        return std::exchange(arrivals, {});
    }

    // Sorted by due time and then by id, so calls due at the same time are made in the order of
    // scheduling. `dueTimes` supplies the other half of the key when only the id is known.
    Calls calls;
    DueTimes dueTimes;
    Running* running = nullptr;

    std::mutex arrivalsMutex;
    std::vector<std::function<void()>> arrivals;
    std::function<void()> waker;
};

Loop::Loop() : _queues(std::make_unique<Queues>()), _lastFrameAt(clock().now()) {}

Loop::~Loop() = default;

CallId Loop::schedule(Millis delay, Signal<> call) {
    const CallId id{++lastCallId};
    const Millis due = dueAfter(delay);
    _queues->calls.emplace(std::pair(due, id), std::move(call));
    _queues->dueTimes.emplace(id, due);
    return id;
}

CallId Loop::afterUnowned(Millis delay, std::function<void()> callback) {
    Signal<> call;
    call.addUnowned(std::move(callback));
    return schedule(delay, std::move(call));
}

void Loop::postFromThread(std::function<void()> callback) {
    {
        const std::lock_guard lock(_queues->arrivalsMutex);
        // No id is given here: `lastCallId` and the call queues have no lock, so `runDueCalls`
        // makes the arrival a proper call later.
        _queues->arrivals.push_back(std::move(callback));
    }
    if (_queues->waker)
        _queues->waker();
}

CallId Loop::repeat(CallId call, Millis delay) {
    Queues::Running* running = _queues->running;
    if (!running || running->call.key().second != call)
        throw std::logic_error("Only the call that is being made can be repeated");
    // Repeated before in this same turn: its entry is already back in `dueTimes` and must be taken
    // out again. If the new id was cancelled meanwhile, `cancel` has removed that entry, `due` is
    // still empty, and the next check throws.
    if (running->isRepeated)
        running->due = _queues->dueTimes.extract(call);
    if (running->due.empty())
        throw std::logic_error("A cancelled call cannot be repeated");
    const CallId id{++lastCallId};
    const Millis due = dueAfter(delay);
    // Changing the keys of the extracted nodes reuses their memory. `dueTimes` gets its node back
    // now, so the new id is pending at once; the call itself returns to `calls` when its turn
    // ends.
    running->call.key() = {due, id};
    running->due.key() = id;
    running->due.mapped() = due;
    _queues->dueTimes.insert(std::move(running->due));
    running->isRepeated = true;
    return id;
}

void Loop::cancel(CallId call) {
    if (const auto entry = _queues->dueTimes.extract(call)) {
        _queues->calls.erase({entry.mapped(), call});
        // A call that has just repeated itself is not in `calls` yet, so the erase finds nothing.
        // Clearing the flag keeps it from being put back.
        if (Queues::Running* running = _queues->running; running && running->call.key().second == call)
            running->isRepeated = false;
    }
}

bool Loop::isPending(CallId call) const {
    return _queues->dueTimes.contains(call);
}

void Loop::quit(int exitCode) {
    // The first exit code stands; later ones are ignored.
    if (!_exitCode)
        _exitCode = exitCode;
}

void Loop::requestClose(bool bySignal) {
    CloseRequest request{.bySignal = bySignal};
    closeRequested.dispatch(request);
    if (!request.held)
        quit();
}

void Loop::runTurn(const std::function<void()>& work) {
    ++_turnDepth;
    try {
        work();
    } catch (const std::exception& error) {
        reportError(error.what());
    } catch (...) {
        reportError("Something that is no exception was thrown");
    }
    // A turn inside another must not free what the outer one still uses.
    if (--_turnDepth == 0)
        Object::drainReleased();
}

void Loop::reportError(std::string message) {
    // An error thrown by a listener of `uncaughtError` comes back here through `runTurn`. It is
    // only traced, or the reports could go round without end.
    if (_reporting) {
        trace("While an uncaught error was reported: " + message);
        return;
    }
    _reporting = true;
    runTurn([&] { uncaughtError.dispatch({std::move(message)}); });
    _reporting = false;
}

bool Loop::runDueCalls() {
    for (std::function<void()>& arrival : _queues->takeArrivals())
        afterUnowned(0, std::move(arrival));

    auto& calls = _queues->calls;
    // Taken after the arrivals were queued, so that they are included. With time 500 and last id
    // 7, a call posted during this pass has the key (500, 8), which lies beyond (500, 7) and
    // waits.
    const std::pair last(clock().now(), CallId{lastCallId});
    bool ranAny = false;
    while (!_exitCode && !calls.empty() && calls.begin()->first <= last) {
        runTurn([&] {
            Queues::Running running{.call = calls.extract(calls.begin())};
            running.due = _queues->dueTimes.extract(running.call.key().second);
            // Also when the call throws, since a repeating call has already said that it wants to go on.
            const ScopeGuard putBack([&, outer = std::exchange(_queues->running, &running)] {
                _queues->running = outer;
                if (running.isRepeated)
                    calls.insert(std::move(running.call));
            });
            running.call.mapped().dispatch();
        });
        ranAny = true;
    }
    return ranAny;
}

void Loop::runFrame() {
    const Millis now = clock().now();
    // The first frame counts from the loop's construction. Frames at 1000 and 1016 give 0.016.
    const double seconds = static_cast<double>(now - std::exchange(_lastFrameAt, now)) / 1000;
    ++_frameCount;
    runTurn([&] { frameAdvance.dispatch(seconds); });
    runTurn([this] { frameEnter.dispatch(); });
    runTurn([this] { frameExit.dispatch(); });
    runTurn([this] { framePresent.dispatch(); });
}

std::optional<Millis> Loop::nextDue() const {
    if (_queues->calls.empty())
        return std::nullopt;
    // May lie in the past if a call is overdue. Posts from other threads do not count until
    // `runDueCalls` has queued them.
    return _queues->calls.begin()->first.first;
}

void Loop::setActive(bool active) {
    if (std::exchange(_active, active) != active)
        runTurn([&] { (active ? activated : deactivated).dispatch(); });
}

void Loop::setWaker(std::function<void()> waker) {
    _queues->waker = std::move(waker);
}

} // namespace zanderly::platform
