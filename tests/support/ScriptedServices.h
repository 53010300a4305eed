#pragma once

#include "support/ScriptedExtension.h"

namespace zanderly {

/// Plays the social network's SDK on a scripted extension: it is ready at once, lets whoever asks log in, and ends
/// every dialog and graph request as the test says.
class ScriptedNetwork {
public:
    explicit ScriptedNetwork(Ref<ScriptedExtension> extension);

    /// Ends an initialisation that waits, for an SDK that is not `readyAtOnce`.
    void finishInitializing();

    bool readyAtOnce = true;
    /// How the next logins, dialogs and graph requests end: "SUCCESS", "CANCEL" or "ERROR".
    std::string loginOutcome = "SUCCESS";
    std::string dialogOutcome = "SUCCESS";
    /// Answers of the graph by path; a path without one fails.
    std::map<std::string, std::string, std::less<>> graph;

    bool initialized = false;
    /// Set it before the game starts for a login kept from an earlier run.
    bool loggedIn = false;
    /// One of the accounts that the local server's scripted network knows.
    std::string userId = "net-7";
    std::string accessToken = "token-of-net-7";
    std::vector<std::string> granted;
    std::vector<std::string> declined;

    const Ref<ScriptedExtension> sdk;

private:
    Value login(const Value& arguments);
};

/// Plays the games service: its sign-ins succeed or fail as the test says.
class ScriptedGamesService {
public:
    explicit ScriptedGamesService(Ref<ScriptedExtension> extension);

    /// Whether a sign-in, quiet or not, succeeds.
    bool signInSucceeds = true;
    bool signedIn = false;

    const Ref<ScriptedExtension> service;
};

} // namespace zanderly
