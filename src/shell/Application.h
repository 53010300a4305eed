#pragma once

#include "base/Signal.h"

#include <string>

namespace zanderly::shell {

/// What the game may ask of the application that starts it: the news of a finished load, and the steps of a
/// (re)start that the server's replies set off.
class Application : public virtual Object {
public:
    /// Fired by the loading screen at the end of every load.
    Signal<> loadingBarCompleted;
    bool isLoadingBarCompleted = false;
    /// A player state has arrived; false again during a reload. The reply routing sets it.
    bool playerStateArrived = false;
    /// Touches are ignored until the first village has been built.
    virtual bool gameStarted() const = 0;

    /// Goes on with the start-up, now that there is content.
    virtual void continueInit() = 0;
    /// Builds one game from the present player state and content.
    virtual void init() = 0;
    /// Tears the game down and logs in again; the server's replies then lead to `init`.
    virtual void reload() = 0;
    /// Shows the player a notice with one button. Before the game has first spoken to its server it waits for the
    /// answer: the native box holds the game's thread, and a request on its way meanwhile would time out.
    virtual void tellBeforeStart(std::string message) = 0;
};

} // namespace zanderly::shell
