#pragma once

#include "shell/Application.h"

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
    void continueInit() override;
    void init() override;
    void reload() override;

private:
    void start();
    void readConfiguration();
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
};

} // namespace zanderly::app
