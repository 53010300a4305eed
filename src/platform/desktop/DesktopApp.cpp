/*
 * Builds the desktop back ends, hands them to the `Runtime` and drives the loop frame by frame.
 * Between frames `runThroughNextFrame` gathers input and requests to close, runs pending work and
 * sleeps in the HTTP transport until something is due. `run` repeats this until the loop has an
 * exit code; for a screenshot, `takeScreenshot` first drives the same frames until the picture is
 * still, saves it and quits. Errors thrown on the way reach `runProgram`, while those the loop
 * reports as uncaught are printed and remembered for the screenshot's exit code.
 */
#include "platform/desktop/DesktopApp.h"

#include "base/Allocator.h"
#include "base/Text.h"
#include "platform/FramePacer.h"
#include "platform/Loop.h"
#include "platform/OperatingSystem.h"
#include "platform/Runtime.h"
#include "platform/Workers.h"
#include "platform/desktop/CloseOnSignal.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/GameDialog.h"
#include "platform/desktop/MixerSpeaker.h"
#include "platform/desktop/SdlEvents.h"
#include "platform/desktop/SdlWindow.h"
#include "platform/gpu/Gpu.h"
#include "platform/image/ImageCodec.h"
#include "platform/media/MediaLibraries.h"
#include "platform/net/CurlTransport.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>

namespace zanderly::platform {
namespace {

constexpr unsigned kMostWorkers = 4;

// A picture has settled after this many frames in a row without a tween or a job. A living village may never be
// that still, so the wait has an end.
constexpr int kQuietFrames = 15;
constexpr Millis kLongestSettling = 8000;
constexpr Millis kLongestStart = 120'000;

// Before `main`, so that the time to get ready includes setting up the window and the renderer.
const auto kProcessStarted = std::chrono::steady_clock::now();

int workerCount() {
    // Half the hardware threads, from 1 to 4: 6 threads give 3 workers and 16 give 4.
    // `hardware_concurrency` may answer 0 if it does not know, which gives 1.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1U, kMostWorkers));
}

SdlWindow::Mode modeFor(const DesktopOptions& options) {
    return options.screenshot.empty() ? SdlWindow::Mode::OnScreen : SdlWindow::Mode::Offscreen;
}

void savePicture(const Bitmap& picture, const std::filesystem::path& file) {
    const Bytes png = encodePng(picture);
    // The flush comes before the test, so that a write that fails only when the buffer is emptied,
    // as on a full disk, is noticed too.
    if (!(std::ofstream(file, std::ios::binary) << asText(png) << std::flush))
        throw std::runtime_error("The screenshot cannot be written to " + file.string());
}

/// The kilobytes of one line of the kernel's account of this process, such as "VmRSS".
long kilobytesOf(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow at once, so that a field does not match a longer name that begins
        // with it. From "VmRSS:   20480 kB", `strtol` skips the blanks and stops at the unit,
        // giving 20480.
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    return 0;
}

} // namespace

// Members are built in the order they are declared and destroyed in reverse. `runtime` is given
// the ones above it, so it must stay below them.
struct DesktopApp::Pieces {
    explicit Pieces(const DesktopOptions& options)
        : system(options.verbose), window(AppDescriptor().filename, options.size, modeFor(options)),
          speaker(options.screenshot.empty() ? openMixerSpeaker() : nullptr), runtime({
                                                                                  .clock = clock,
                                                                                  .random = random,
                                                                                  .system = system,
                                                                                  .window = window,
                                                                                  .http = http,
                                                                                  .speaker = speaker.get(),
                                                                                  .packageRoot = options.package,
                                                                                  .storageRoot = options.storage,
                                                                                  .workerThreads = workerCount(),
                                                                              }) {}

    /// First, so that the video library does not take the signals for itself.
    CloseOnSignal signals;
    SystemClock clock;
    SystemRandom random;
    DesktopSystem system;
    SdlWindow window;
    CurlTransport http;
    // Null for a screenshot, which runs without sound.
    std::unique_ptr<Speaker> speaker;
    Runtime runtime;
    SdlEvents events;
    /// The media libraries load while the first frames play. Not earlier: the window and the speaker load libraries
    /// of their own too, and would wait, since only one library loads at a time.
    struct MediaPreload {
        MediaPreload() { preloadMediaLibraries(); }
    } mediaPreload;
    FramePacer pacer{clock.now()};
};

DesktopApp::DesktopApp(DesktopOptions options)
    : _options(std::move(options)), _pieces(std::make_unique<Pieces>(_options)) {
    // The loop sleeps inside `http.wait`, so waking it means waking the transport.
    loop().setWaker([&http = _pieces->http] { http.wake(); });
    // A dialog box holds the loop until it is answered. It calls this on each turn of its own
    // wait, so that transfers go on meanwhile.
    setWhileAsking([&http = _pieces->http] { http.keepMoving(); });
    loop().uncaughtError.addUnowned([this](const UncaughtError& error) {
        _hadUncaughtError = true;
        std::cerr << "Uncaught error: " << error.message << '\n';
    });
}

DesktopApp::~DesktopApp() {
    // The function is kept in a static variable and refers to this object's transport, so it must
    // be cleared before the pieces go.
    setWhileAsking(nullptr);
}

int DesktopApp::run(const std::function<bool()>& isReady) {
    // Queued rather than dispatched here, so that the link arrives once the loop is running.
    if (!_options.link.empty())
        loop().afterUnowned(0, [this] { loop().invoked.dispatch({_options.link}); });
    if (!_options.screenshot.empty())
        takeScreenshot(isReady);
    while (!loop().exitCode()) {
        runThroughNextFrame();
        reportReadiness(isReady);
    }
    // The last turn, run after the exit code is set, lets listeners act on the exit while the back
    // ends still exist.
    loop().runTurn([] { loop().exiting.dispatch(); });
    return *loop().exitCode();
}

void DesktopApp::runThroughNextFrame() {
    while (true) {
        _pieces->events.pump();
        // A signal is looked at first. If there is one, a close noted by a dialog is left for the
        // next turn of this loop, not lost.
        if (CloseOnSignal::take())
            loop().requestClose(true);
        else if (takeCloseAsked())
            loop().requestClose();
        _pieces->runtime.runPending();
        // Pending work may have quit the game, and then no further frame is run.
        if (loop().exitCode())
            return;
        if (_pieces->pacer.takeFrame(clock().now()))
            return loop().runFrame();
        // Sockets and workers end the sleep. Input does not: nothing could show its effect before the next frame.
        const Millis frameDue = _pieces->pacer.nextDue();
        // Sleeps until the frame or the loop's next timer, whichever is sooner: at 1000, with a
        // frame due at 1016 and a timer at 1005, it waits 5 ms. Without a timer the frame alone
        // decides.
        _pieces->http.wait(std::min(frameDue, loop().nextDue().value_or(frameDue)) - clock().now());
    }
}

void DesktopApp::reportReadiness(const std::function<bool()>& isReady) {
    if (_reportedReadiness || !isReady())
        return;
    _reportedReadiness = true;
    constexpr long kKilobytesInMegabyte = 1024;
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kProcessStarted);
    trace(text::format("Ready to play {} ms after start, with {} MB resident and a peak of {} MB", elapsed.count(),
                       kilobytesOf("VmRSS") / kKilobytesInMegabyte, kilobytesOf("VmHWM") / kKilobytesInMegabyte));
}

void DesktopApp::takeScreenshot(const std::function<bool()>& isReady) {
    const auto advance = [this, &isReady] {
        runThroughNextFrame();
        reportReadiness(isReady);
        // True only if there is an exit code and it is 0, as an empty optional never equals 0. Any
        // other code makes `advance` answer false, so that `run` returns it without a picture.
        if (loop().exitCode() == 0)
            throw std::runtime_error("The game quit before there was a picture to save");
        return !loop().exitCode();
    };
    while (!isReady()) {
        // `SystemClock` counts from its own creation, so the limit covers the whole start, not
        // just this wait.
        if (clock().now() > kLongestStart)
            throw std::runtime_error("The game did not get ready for a screenshot");
        if (!advance())
            return;
    }
    const Millis deadline = clock().now() + kLongestSettling;
    for (int quiet = 0; quiet < kQuietFrames && clock().now() < deadline;) {
        if (!advance())
            return;
        // One busy frame starts the count again: after 14 quiet frames and a busy one, 15 more are
        // needed.
        quiet = tweens().isBusy() || workers().isBusy() ? 0 : quiet + 1;
    }
    savePicture(gpu().screenshot(), _options.screenshot);
    // The picture is saved even after an uncaught error, but the exit code then reports failure.
    loop().quit(_hadUncaughtError ? EXIT_FAILURE : EXIT_SUCCESS);
}

int runProgram(const std::string& name, const std::function<int()>& program) {
    tuneAllocator();
    try {
        return program();
    } catch (const std::exception& error) {
        // The stack has been unwound by now, so the app's window is already gone when the message
        // appears.
        std::cerr << name << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace zanderly::platform
