#pragma once

#include "base/Signal.h"
#include "base/Value.h"
#include "link/session/ServerMessages.h"

#include <functional>
#include <vector>

namespace zanderly::link {

class AppActivationMonitor;
class GivenVillages;
class ReloadView;
class RetryMediator;

/// The session with the game server. It logs in, wraps every message in its envelope, and decides what a lost
/// connection does before, during and after loading. The messages themselves are listed in `ServerMessages`.
class ClientToServer : public ServerMessages {
public:
    /// Fires just before any reload of the game starts.
    Signal<> gameWillReload;
    /// Fires at the first success after a failure.
    Signal<> reconnected;
    /// Fires when the server has opened the session, before the login is answered.
    Signal<> sessionReceived;

    /// The server has demanded a newer client: the game is not built, and a lost connection only reloads.
    bool newVersionAvailable = false;

    /// Adds to a message, as it is wrapped, what waits to be told with the next message: into `meta`, the envelope's
    /// record, or into `data`, the message's own, which may be any value. Each folder that keeps such news registers
    /// its part once at start-up, and reads its keeper at each use, since a reload replaces it.
    using EnvelopePart = std::function<void(const Value& meta, const Value& data)>;

    ClientToServer();

    /// Sends the first login.
    void initCommunication();
    /// Asks for the player's state and identity as soon as the next login is answered.
    void requestStateOnSession();
    void create_msg(const Value& type, std::string_view action, const Value& data) override;
    /// The parts are added in the order of their registration.
    void addEnvelopePart(EnvelopePart part);

    const std::string& session_id() const;
    /// Also rewrites the messages that wait to be sent.
    void setSessionId(std::string_view id);
    bool isReconnecting() const { return _isReconnecting; }
    /// What the game remembers of the villages that servers gave it.
    GivenVillages& givenVillages() const { return *_givenVillages; }

    /// Arms the long poll, for good.
    void createHangingRequest();
    /// Abandons the request under way; nothing is sent until a reconnect.
    void disableSending();
    /// Forgets the waiting messages and logs in behind the waiting screen. The callback runs at the first success.
    void resetAndReconnect(std::function<void()> callback);
    /// Announces a reload now and runs it in the next frame.
    void reloadOnNextFrame();

    void setActivationMonitor(AppActivationMonitor& monitor);
    void addActivationListeners();

    void setErrorHandlingBeforeLoader();
    void setErrorHandlingDuringLoader();
    void setErrorHandlingDuringGameplay();
    void onFailDuringGameplay();

private:
    std::string getSessionInitMessage() const;
    void requestState();

    void onFailBeforeLoader();
    void onFailDuringLoader();
    void noteFailure();
    void reloadSilently();
    /// The server's address if no server can be reached there, else empty.
    std::string_view wrongAddress() const;
    /// Where the server keeps the key that it asks for, if it refused the game's; else empty.
    std::string serversKeyFile() const;
    void onReconnected();
    void paced(void (ClientToServer::*reconnect)());
    void logInAgain();
    void reconnectDuringLoader();
    void reloadAfterFailure();
    void reloadGame();
    void showWaitingScreen();
    void hideWaitingScreen();

    Ref<RetryMediator> _mediator;
    Ref<ReloadView> _reloadView;
    Ref<AppActivationMonitor> _monitor;
    Ref<GivenVillages> _givenVillages;
    std::vector<EnvelopePart> _envelopeParts;
    ListenerId _reconnectCallback{};
    /// The earliest time of the next attempt to reconnect, in milliseconds since the program's start.
    std::int64_t _nextAttemptAt = 0;
    /// A reload without asking, after a return to the foreground, has been tried since the last success.
    bool _reloadedSilently = false;
    bool _isReconnecting = false;
};

} // namespace zanderly::link
