#pragma once

#include "base/Object.h"

namespace zanderly::behaviours {
class BanterEventManager;
}
namespace zanderly::economy {
class LevelChecker;
}
namespace zanderly::gui {
class LoadingManager;
}
namespace zanderly::link {
class NotificationManager;
}

namespace zanderly::app {

/// The services that start-up alone makes, starts and cleans. The rest of the game never asks for them: they do
/// their work by listening, stand ready, or are handed to the one part that uses them. The registry's set-up makes
/// and lets go of them in its own order (GameSetup.cpp), so they live exactly as long as the registry.
struct StartUpOwned {
    StartUpOwned() = delete;

    /// The queue of pictures from the web, handed to the toolkit's web pictures; started a frame after the title
    /// splash; its queue is dropped for a fresh one when the GPU context comes back after a loss.
    static Ref<gui::LoadingManager> loading;
    /// The device's local notifications and their reminder. Nothing in the game schedules any.
    static Ref<link::NotificationManager> notifications;
    /// Started with each game, cleaned by a reload before the URI tree goes.
    static Ref<behaviours::BanterEventManager> banter;
    /// Started with each game, cleaned by a reload.
    static Ref<economy::LevelChecker> levelCheck;
};

} // namespace zanderly::app
