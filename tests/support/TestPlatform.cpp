/*
 * Runs a whole runtime against a clock that moves only when a test asks. The state behind the
 * class keeps the window, files, network, errors and frame beat, so that a restart can build a new
 * runtime over them. Frames and waits go through one routine that steps the clock from timer to
 * timer and delivers everything at each stop. Settling and waiting for a condition loop on top of
 * that, with limits in frames or real time so that a hang becomes an error.
 */
#include "support/TestPlatform.h"

#include "platform/FramePacer.h"
#include "platform/Runtime.h"
#include "platform/Workers.h"
#include "platform/desktop/SdlWindow.h"
#include "platform/gpu/Gpu.h"
#include "platform/net/CurlTransport.h"
#include "platform/tween/Tweens.h"
#include "support/TemporaryFolder.h"

#include <algorithm>
#include <set>
#include <thread>

namespace zanderly {

using namespace platform;

namespace {

constexpr int kMostFlushRounds = 10'000;
// One minute of the game's time, counted in frames.
constexpr int kMostSettleFrames = 60 * FramePacer::kFramesPerSecond;
// Only a guard against a hang: a busy machine may take long over what real threads and sockets do.
constexpr auto kRealPatience = 120s;

// A wait runs every frame for this long at either end, and sparse ones in between.
constexpr Millis kDenseMargin = 5000;
constexpr Millis kSparseInterval = 1000;

std::unique_ptr<Window> makeWindow(const PlatformOptions& options) {
    if (options.realPixels)
        return std::make_unique<SdlWindow>("Test", options.size, SdlWindow::Mode::Offscreen);
    return std::make_unique<FakeWindow>(options.size);
}

/// The network, watched for the answers that the game is owed, so that the manual clock can wait for them: over
/// sockets as over scripted answers, no time passes in the game while a reply is on its way, however busy the
/// machine. A request that may stay silent for longer than the patience is a poll that the server holds until it
/// has news, and nobody waits for it.
class WatchedTransport final : public HttpTransport {
public:
    void start(TransferId id, const HttpRequest& request) override {
        // A timeout of exactly 120 s still counts as owed, one of 121 s does not. The id is noted
        // before the transfer starts, so there is no moment at which a running request looks
        // settled.
        if (std::chrono::milliseconds(request.idleTimeout) <= kRealPatience)
            _owed.insert(id);
        _network.start(id, request);
    }

    void cancel(TransferId id) override {
        // A held poll was never noted, and erasing its id does nothing.
        _owed.erase(id);
        _network.cancel(id);
    }

    // Only the end of a transfer settles the debt. News that comes before the end leaves the
    // answer owed, and the clock still waits.
    std::vector<TransferEvent> poll() override {
        std::vector<TransferEvent> events = _network.poll();
        for (const TransferEvent& event : events)
            if (std::holds_alternative<TransferEnd>(event.news))
                _owed.erase(event.id);
        return events;
    }

    bool owesAnswers() const { return !_owed.empty(); }

private:
    CurlTransport _network;
    std::set<TransferId> _owed;
};

} // namespace

// The order of the members matters: the window is made from the options, and the folder exists
// before the body asks for its path. The runtime is declared after all that it borrows, so it is
// destroyed before the window, the network and the files.
struct TestPlatform::State {
    explicit State(PlatformOptions wanted) : options(std::move(wanted)), window(makeWindow(options)) {
        if (options.packageRoot.empty()) {
            options.packageRoot = files.path() / "package";
            std::filesystem::create_directory(options.packageRoot);
        }
        if (options.realHttp)
            realHttp.emplace();
    }

    PlatformOptions options;
    TemporaryFolder files;
    std::unique_ptr<Window> window;
    std::optional<WatchedTransport> realHttp;
    std::vector<std::string> errors;
    FramePacer pacer{0};
    std::optional<Runtime> runtime;
    bool isFillingPixels = true;
};

TestPlatform::TestPlatform(PlatformOptions options) : _state(std::make_unique<State>(std::move(options))) {
    startRuntime();
}

// The handler goes first, so that a request made while the runtime is torn down cannot reach into
// a test that is already ending.
TestPlatform::~TestPlatform() {
    http.onRequest = nullptr;
}

// Used by the constructor and by every restart. The backends are passed from members that outlive
// the runtime, while the error listener and the pixel setting belong to it and have to be put in
// place again each time.
void TestPlatform::startRuntime() {
    _state->runtime.emplace(Backends{
        .clock = clock,
        .random = random,
        .system = system,
        .window = *_state->window,
        .http = _state->realHttp ? static_cast<HttpTransport&>(*_state->realHttp) : http,
        .speaker = _state->options.speaker,
        .packageRoot = _state->options.packageRoot,
        .storageRoot =
            _state->options.storageRoot.empty() ? _state->files.path() / "storage" : _state->options.storageRoot,
        .workerThreads = _state->options.workerThreads,
    });
    loop().uncaughtError.addUnowned([this](const UncaughtError& error) { _state->errors.push_back(error.message); },
                                    std::numeric_limits<std::int32_t>::max());
    gpu().setFillingPixels(_state->isFillingPixels);
}

void TestPlatform::fillPixels(bool filling) {
    _state->isFillingPixels = filling;
    gpu().setFillingPixels(filling);
}

void TestPlatform::restartPlatform() {
    // The old runtime is gone before the new one opens the same storage.
    _state->runtime.reset();
    startRuntime();
}

// Goes on until a round finds nothing to do, since a delivered call may post another. Work that
// keeps feeding itself throws instead of hanging the test.
void TestPlatform::flush() {
    Object::drainReleased();
    for (int round = 0; _state->runtime->runPending(); ++round)
        if (round == kMostFlushRounds)
            throw std::runtime_error("Posted calls or answers keep causing new ones");
}

// Flushes at least once, even without a real network. The deadline is in real time, because the
// manual clock stands still in this loop and could never reach one.
void TestPlatform::awaitAnswers() {
    const auto deadline = std::chrono::steady_clock::now() + kRealPatience;
    for (flush(); _state->realHttp && _state->realHttp->owesAnswers(); flush()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("The network has owed answers for two real minutes");
        std::this_thread::sleep_for(1ms);
    }
}

// Stops at each timer on the way: with timers due at 30 and 70, a move from 0 to 100 delivers at
// 30, at 70 and at 100. Answers are awaited before each step, so a reply arrives at the time its
// request was made.
void TestPlatform::advanceTo(Millis time) {
    flush();
    while (clock.elapsed < time) {
        awaitAnswers();
        // After an exit the loop's timers are no longer consulted, and the clock goes straight to
        // the target.
        const Millis due = loop().exitCode() ? time : loop().nextDue().value_or(time);
        // A timer that is overdue leaves the clock where it is, and one beyond the target waits
        // for a later call. The clock never runs backwards.
        clock.elapsed = std::clamp(due, clock.elapsed, time);
        flush();
    }
}

void TestPlatform::frame(int count) {
    for (int i = 0; i < count; ++i) {
        if (_state->pacer.nextDue() <= clock.elapsed)
            _state->pacer = FramePacer(clock.elapsed); // The clock was moved past the beat.
        advanceTo(_state->pacer.nextDue());
        _state->pacer.takeFrame(clock.elapsed);
        runFrame();
        // Delivers what the frame and `afterFrame` have posted, before the test looks.
        flush();
    }
}

void TestPlatform::runFrame() {
    loop().runFrame();
    if (afterFrame)
        afterFrame();
}

void TestPlatform::wait(std::chrono::milliseconds duration) {
    const Millis start = clock.elapsed;
    const Millis end = start + duration.count();
    if (_state->pacer.nextDue() <= start)
        _state->pacer = FramePacer(start);
    while (_state->pacer.nextDue() <= end) {
        frame();
        // Sparse steps need 5 s behind, 5 s ahead and 1 s between, so a wait under 11 s runs every
        // frame. One of 60 s runs them all for about 5 s, then one a second until about 55 s, then
        // all again.
        while (clock.elapsed >= start + kDenseMargin && clock.elapsed + kSparseInterval <= end - kDenseMargin) {
            advanceTo(clock.elapsed + kSparseInterval);
            runFrame();
            // Counts the beat from here. Otherwise it would still lie a second back, as if the
            // skipped frames were due.
            _state->pacer = FramePacer(clock.elapsed);
        }
    }
    // Covers the rest after the last whole frame, so that the wait ends exactly on time.
    advanceTo(end);
}

// Jobs on real threads are awaited first, without moving the clock. At least one frame then runs
// even if all was idle, and both are checked after it, since a frame can start new tweens or jobs.
void TestPlatform::settle() {
    for (int frames = 0; frames < kMostSettleFrames; ++frames) {
        if (!runUntil([] { return !workers().isBusy(); }))
            break;
        frame();
        if (!tweens().isBusy() && !workers().isBusy())
            return;
    }
    throw std::runtime_error("Tweens or jobs do not come to an end");
}

bool TestPlatform::runUntil(const std::function<bool()>& condition, std::chrono::milliseconds step) {
    const auto deadline = std::chrono::steady_clock::now() + kRealPatience;
    // The condition is looked at before the deadline, so one that already holds succeeds at once.
    // With the default step of zero the manual clock stays where it is.
    for (flush(); !condition(); wait(step)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void TestPlatform::touchDown(Point at, std::int32_t id) {
    input().touchBegin(id, at);
}

void TestPlatform::touchMove(Point at, std::int32_t id) {
    input().touchMove(id, at);
}

void TestPlatform::touchUp(Point at, std::int32_t id) {
    input().touchEnd(id, at);
}

void TestPlatform::tap(Point at) {
    // With no steps the loop in `drag` is skipped, and so is its division by the number of frames.
    drag(at, at, 0);
}

// Eight frames give moves at 1/8, 2/8 and so on up to the target itself, and ten frames run in
// all, with those after the press and the release.
void TestPlatform::drag(Point from, Point to, int frames) {
    touchDown(from);
    frame();
    for (int step = 1; step <= frames; ++step) {
        touchMove(interpolate(from, to, static_cast<double>(step) / frames));
        frame();
    }
    touchUp(to);
    frame();
}

void TestPlatform::wheel(int delta) {
    input().wheel(delta);
}

void TestPlatform::pressKey(KeyCode key, Modifiers modifiers) {
    input().setModifiers(modifiers);
    input().keyDown(key);
    input().keyUp(key);
    // Clears the modifiers; it does not bring back any that were set before.
    input().setModifiers({});
}

void TestPlatform::typeText(std::string text) {
    input().typeText(std::move(text));
}

void TestPlatform::resize(int width, int height) {
    if (_state->options.realPixels)
        throw std::logic_error("An offscreen window keeps its size: give it in the options");
    // The cast holds only because real pixels were ruled out above. The window changes before the
    // input reports it, so a listener that asks the window gets the new size.
    static_cast<FakeWindow&>(*_state->window).extent = {width, height};
    input().resize(width, height);
}

void TestPlatform::setActive(bool active) {
    loop().setActive(active);
}

void TestPlatform::invoke(const std::string& link) {
    loop().runTurn([&] { loop().invoked.dispatch({link}); });
}

Ref<ScriptedExtension> TestPlatform::installExtension(std::string_view identifier) {
    Ref<ScriptedExtension> extension = make<ScriptedExtension>();
    extensions().install(identifier, extension);
    return extension;
}

Folder TestPlatform::packageFiles() const {
    return Folder(_state->options.packageRoot);
}

std::vector<std::string> TestPlatform::takeErrors() {
    return std::exchange(_state->errors, {});
}

} // namespace zanderly
