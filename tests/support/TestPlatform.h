#pragma once

#include "platform/Folder.h"
#include "platform/Input.h"
#include "platform/Loop.h"
#include "platform/Stage.h"
#include "platform/Storage.h"
#include "platform/audio/Speaker.h"
#include "support/FakeBackends.h"
#include "support/ScriptedExtension.h"
#include "support/ScriptedHttp.h"

#include <chrono>
#include <ostream>

namespace zanderly::platform {

/// Names a test of each window size after it (1024x768), and not after its bytes.
inline void PrintTo(WindowSize size, std::ostream* out) {
    *out << size.width << 'x' << size.height;
}

} // namespace zanderly::platform

namespace zanderly {

using namespace std::chrono_literals;

/// How much of the platform is real in a test.
struct PlatformOptions {
    platform::WindowSize size;
    /// Draws with OpenGL into a hidden window, in place of the GPU that draws nothing.
    bool realPixels = false;
    /// Speaks HTTP through the network in place of `http`. The manual clock stands still while an answer is owed.
    bool realHttp = false;
    /// In place of an empty temporary folder.
    std::filesystem::path packageRoot;
    /// In place of a temporary folder, to outlive the process.
    std::filesystem::path storageRoot;
    int workerThreads = 0;
    /// In place of silence.
    platform::Speaker* speaker = nullptr;
};

/// A whole runtime on a manual clock with temporary storage, driven by hand. Tests derive from `PlatformTest`;
/// benchmarks use this directly. Every operation that delivers something also frees what has been released.
class TestPlatform {
public:
    explicit TestPlatform(PlatformOptions options = {});
    ~TestPlatform();

    /// Delivers posted calls, finished jobs, status events and HTTP answers until none is left. No time passes.
    void flush();
    /// Moves on to the next frame and runs it, with the timers on the way.
    void frame(int count = 1);
    /// Lets time pass. Every timer fires on time; deep inside a long wait, only one frame a second is run.
    void wait(std::chrono::milliseconds duration);
    /// Runs frames until no tween or job is under way.
    void settle();
    /// For real threads and sockets: delivers until the condition holds, and answers false if two real minutes pass
    /// first. The manual clock moves by `step` with each look.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, std::chrono::milliseconds step = 0ms);

    void touchDown(Point at, std::int32_t id = platform::TouchEvent::kMouseId);
    void touchMove(Point at, std::int32_t id = platform::TouchEvent::kMouseId);
    void touchUp(Point at, std::int32_t id = platform::TouchEvent::kMouseId);
    /// Down, a frame, up, a frame.
    void tap(Point at);
    /// Down, a move in each of some frames, up, a frame.
    void drag(Point from, Point to, int frames = 8);
    void wheel(int delta);
    void pressKey(platform::KeyCode key, platform::Modifiers modifiers = {});
    void typeText(std::string text);
    void resize(int width, int height);
    /// Sends the application to the background, or brings it back.
    void setActive(bool active);
    void invoke(const std::string& link);

    /// Installs a scripted extension under the identifier.
    Ref<ScriptedExtension> installExtension(std::string_view identifier);
    /// The package's folder, but writable, to put files there.
    platform::Folder packageFiles() const;
    /// A new runtime over the same files, as after closing the application. Let go of the old one's objects first.
    void restartPlatform();
    /// With real pixels, whether frames fill them, across restarts: see `Gpu::setFillingPixels`.
    void fillPixels(bool filling);

    /// The messages of the uncaught errors so far, which then count as expected.
    std::vector<std::string> takeErrors();

    /// Called after every frame, across restarts.
    std::function<void()> afterFrame;

    ManualClock clock;
    SeededRandom random;
    FakeSystem system;
    ScriptedHttp http;

private:
    struct State;

    void startRuntime();
    /// Over the network, delivers until no answer is owed.
    void awaitAnswers();
    void advanceTo(platform::Millis time);
    void runFrame();

    std::unique_ptr<State> _state;
};

} // namespace zanderly
