#pragma once

#include "base/Signal.h"

#include <string>
#include <vector>

namespace zanderly::views {
class Intro;
}

namespace zanderly::shell {

class EngineLibraries;
class Splashes;

/// The application: it takes the game from the first splash to a standing village, and builds it anew after a reload.
///
///     splashes -> login -> state -> content -> GPU context -> intro --+-> init -> loading screen -> play
///                                           -> asset pack -> libraries +
class Main : public virtual Object {
public:
    /// Creates the registry and starts the game. Throws, with a line fit for the player, if the package is unusable.
    static void launch();

    /// Fired by the loading screen at the end of every load.
    Signal<> loadingBarCompleted;
    bool isLoadingBarCompleted = false;
    /// Touches are ignored until the first village has been built.
    bool gameStarted() const { return _gameStarted; }

    /// Goes on with the start-up, now that there is content.
    void continueInit();
    /// Builds one game from the present player state and content.
    void init();
    /// Tears the game down and logs in again; the server's replies then lead to `init`.
    void reload();
    /// Shows the player a notice with one button. Before the game has first spoken to its server it waits for the
    /// answer: the native box holds the game's thread, and a request on its way meanwhile would time out.
    void tellBeforeStart(std::string message);

private:
    void start();
    void readConfiguration();
    void tellThenCommunicate();
    void handleFrame();
    void startCommunication();
    void createRenderer();
    void startMainLoader();
    void startMusic();
    void startGame();
    void handleContextCreated();
    void handleContextRecreated();
    void handleIntroFinished();
    void continueStarting();
    void tryToInit();
    void startIniting();

    Ref<Splashes> _splashes;
    Ref<views::Intro> _intro;
    Ref<EngineLibraries> _libraries;
    bool _gameStarted = false;
    std::vector<std::string> _toTell;
    bool _communicating = false;
};

} // namespace zanderly::shell
