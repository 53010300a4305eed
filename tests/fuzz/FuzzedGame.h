#pragma once

#include "support/TestGame.h"

namespace zanderly {

/// The sample village "grown" and the local server, kept running from one input of a fuzzer to the next. What an input
/// breaks for good is mended by starting over; what it may do is report errors, which are dropped.
class FuzzedGame {
public:
    /// Made at first use, and never torn down: the fuzzer ends the process.
    static FuzzedGame& instance();

    /// Answers the client's waiting long poll with that body, as the server would, and plays on for a moment.
    void reply(std::string_view body);
    /// Reloads the game as a lost connection does, and waits for the village. `meanwhile` runs once the reload has been
    /// announced, and before it starts.
    void reload(const std::function<void()>& meanwhile = {});
    /// Runs frames until the village can be played, and starts over if it never can. Throws if even that fails.
    void awaitVillage();
    /// Ends the run as a crash would if an error went uncaught since the last look: bad data from outside may cost a
    /// content report, but a turn that throws is a fault of the game's.
    void refuseErrors();
    /// Sees each request before the local server does, and answers true if it has answered it.
    std::function<bool(ScriptedHttp::Exchange&)> intercept;
    /// Whether no input may cost the village: then a village that does not come back, or a game that stops listening
    /// to the server, ends the run as a crash would, instead of starting over.
    bool keepsTheVillage = false;

    /// A small screen, as the interface's pictures are drawn on the processor.
    TestPlatform platform{TestGame::withSamples({.size = {640, 480}})};
    TestGame game{platform};

private:
    FuzzedGame();

    /// Whether the village came within the frames, with the dialog boxes on the way dismissed.
    bool playUntilVillage(int frames);
    void startOver();
};

} // namespace zanderly
