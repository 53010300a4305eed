#pragma once

#include "shell/Application.h"

#include <string>
#include <vector>

namespace zanderly::views {
class Intro;
}

namespace zanderly::app {

class EngineLibraries;
class Splashes;

/// The application: it takes the game from the first splash to a standing village, and builds it anew after a reload.
///
///     splashes -> login -> state -> content -> GPU context -> intro --+-> init -> loading screen -> play
///                                           -> asset pack -> libraries +
class Main : public shell::Application {
public:
    /// Creates the registry and starts the game. Throws, with a line fit for the player, if the package is unusable.
    static void launch();

    bool gameStarted() const override { return _gameStarted; }
    /// Set a frame after the intro's end, and never cleared.
    bool introFinished() const { return _introFinished; }
    void continueInit() override;
    void init() override;
    void reload() override;
    void tellBeforeStart(std::string message) override;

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
    // The steps of the start-up that the game waits for, besides content, a player state and an identity. Once set,
    // they stay: a reload does not repeat them.
    bool _introFinished = false;
    /// The renderer's and the toolkit's libraries of pictures, clips and fonts are installed.
    bool _librariesInstalled = false;
    /// The GPU context exists.
    bool _rendererReady = false;
    std::vector<std::string> _toTell;
    bool _communicating = false;
};

} // namespace zanderly::app
