#pragma once

#include "platform/desktop/DesktopOptions.h"

#include <functional>
#include <memory>

namespace zanderly::platform {

/// The runtime on a desktop's real back ends, and the loop that drives it. Make it, start the game, call `run`, and
/// take the game down before it goes.
class DesktopApp {
public:
    /// Throws, with a line fit for the player, if the window or the storage cannot be opened.
    explicit DesktopApp(DesktopOptions options);
    ~DesktopApp();

    /// Runs until the application quits, and answers the exit code. A screenshot is taken once `isReady` holds and the
    /// picture has settled; an uncaught error on the way makes the code 1.
    int run(const std::function<bool()>& isReady);

private:
    struct Pieces;

    /// Delivers whatever happens until the next frame is due, sleeping in between, and runs that frame.
    void runThroughNextFrame();
    void takeScreenshot(const std::function<bool()>& isReady);
    /// Once, in the debug output: how long it took to get ready to play, and the memory in use.
    void reportReadiness(const std::function<bool()>& isReady);

    DesktopOptions _options;
    std::unique_ptr<Pieces> _pieces;
    bool _hadUncaughtError = false;
    bool _reportedReadiness = false;
};

/// The body of a `main`: what the program throws becomes one line on the standard error stream, and the exit code 1.
int runProgram(const std::string& name, const std::function<int()>& program);

} // namespace zanderly::platform
