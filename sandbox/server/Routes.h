#pragma once

#include "sandbox/server/Accounts.h"
#include "sandbox/server/DailyChains.h"

#include <span>
#include <stdexcept>

namespace zanderly::sandbox {

/// Thrown by a route that will not take a message as it stands: the message is answered 400, and whatever its request
/// had written to the database is undone.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Thrown by a route that cannot answer the message for now: the message is answered 503, as by a server that is
/// briefly away, which the game offers to send again; whatever its request had written is undone. The text is for the
/// server's terminal.
class Unavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The longest id of a content row that a message may name: the content's ids are short names.
inline constexpr std::size_t kLongestContentId = 64;
/// How many ids a player may have the server keep in one list, such as the articles unlocked: more than any content
/// holds, and few enough that the list cannot grow without end.
inline constexpr std::size_t kMostKeptIds = 1000;

/// One line of a reply, ready to be sent.
std::string replyLine(std::string_view action, const Value& data);

/// One message of a player who has logged in, and all that answering it may need. Whatever a route writes to the
/// database is one transaction with the rest of the message.
struct Exchange {
    void reply(std::string_view action, const Value& payload) { lines += replyLine(action, payload); }
    /// The player state of the village that the session plays.
    Value village() const { return accounts.loadVillage(session.village); }

    Value data;
    /// A login inside the session may move it to another account.
    Session& session;
    Accounts& accounts;
    /// The packer's files for the server, and the record that "server.json" holds.
    const platform::Folder& samples;
    const Value& settings;
    /// Ends in "/".
    const std::string& baseUrl;
    /// Seconds since 1970.
    double now = 0;
    std::string lines{};
    /// Set by a route that deleted the player's state, which the session then no longer snapshots.
    bool stateDeleted = false;
    /// Once the game has snapshotted the session's village, the tutorial's counts that wait for its next snapshot;
    /// undefined before.
    Value waitingSteps{};
    /// Written once the message's transaction has committed.
    HeldFiles heldFiles{};
    /// What the damaged files of the message's player came to.
    std::vector<ChainsMishap> mishaps{};
};

/// A message that the server knows, and how it answers it.
struct Route {
    std::string_view type;
    std::string_view action;
    /// Null for a report, which the server only hears.
    void (*answer)(Exchange&);
};

// Each subject keeps its routes in a file of its own, as a table of its answers, and `route` asks every table.
std::span<const Route> villageRoutes();
std::span<const Route> questRoutes();
std::span<const Route> rankingRoutes();
std::span<const Route> identityRoutes();
std::span<const Route> accountRoutes();
std::span<const Route> inboxRoutes();
std::span<const Route> paymentRoutes();
std::span<const Route> tutorialRoutes();
std::span<const Route> dailyChainRoutes();
std::span<const Route> reportRoutes();

/// Whether the server knows the message, as an answer or a report. Any other is a mistake of whoever sent it: a name
/// misspelt, or a message added to the game and not to its server.
bool knows(std::string_view type, std::string_view action);
/// Answers the message if it has an answer; most are only reports.
void route(std::string_view type, std::string_view action, Exchange& exchange);

} // namespace zanderly::sandbox
