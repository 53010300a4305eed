/*
 * Answers the game's calls to its games service on this machine, by function name. Results come
 * back as status events, except for isSignedIn, which returns its answer directly. The sign-in
 * lives in a small JSON file that is read afresh at each query, while the count of achievements is
 * held in memory and starts from zero with each new object.
 */
#include "sandbox/network/StandInGamesService.h"

#include "base/Json.h"
#include "base/Text.h"
#include "extensions/GamesServices.h"
#include "platform/Storage.h"
#include "sandbox/network/AskBox.h"

namespace zanderly::sandbox {
namespace {

constexpr std::string_view kTitle = "Game service";
/// The service's code for a sign-in that needs the player.
constexpr std::string_view kSignInRequired = "4";

} // namespace

Ref<StandInGamesService> StandInGamesService::install(bool withBoxes) {
    auto service = make<StandInGamesService>(withBoxes);
    platform::extensions().install(extensions::GamesServices::kIdentifier, service);
    return service;
}

// A name that matches no branch is ignored and gets the same empty Value as the calls that answer
// by status.
Value StandInGamesService::call(std::string_view function, Value arguments) {
    if (function == "signIn") {
        signIn(arguments[0].truthy());
    } else if (function == "signOut") {
        setSignedIn(false);
        sendStatus("GSE_AUTH_SIGN_OUT", "");
    } else if (function == "isSignedIn") {
        return isSignedIn();
    } else if (function == "submitAchievement") {
        ++_achievementsSubmitted;
    } else if (function == "showAchievements") {
        show(text::format("Your achievements in the game service.\n\n{} were sent to it since the game started.",
                          _achievementsSubmitted));
    } else if (function == "showLeaderboard") {
        show(text::format("The leaderboard \"{}\" of the game service.", arguments[0].textOr()));
    } else if (function == "getAchievements") {
        sendStatus("GSE_ACHIEVEMENTS_LOADED", "[]");
    } else if (function == "getPlayerScore") {
        sendStatus("GSE_PLAYER_SCORE_LOADED",
                   json::encode(Value::record({{"player", "Net Seven"}, {"rank", 1}, {"score", 0}})));
    }
    return Value();
}

bool StandInGamesService::isSignedIn() const {
    if (!platform::storage().exists(kFileName))
        return false;
    try {
        return json::decode(platform::storage().readText(kFileName))["signed_in"].truthy();
    } catch (const DecodeError&) {
        // A file that does not decode counts as signed out, so the player can sign in again, which
        // overwrites it.
        return false;
    }
}

void StandInGamesService::setSignedIn(bool signedIn) const {
    platform::storage().writeText(kFileName, json::encode(Value::record({{"signed_in", signedIn}})));
}

void StandInGamesService::signIn(bool quiet) {
    if (quiet || !_withBoxes) {
        // With boxes, a quiet sign-in at a first start finds no file, and so fails with code 4.
        // Without boxes it succeeds whatever the file says, and writes nothing.
        const bool known = isSignedIn() || !_withBoxes;
        sendStatus(known ? "GSE_AUTH_SIGN_IN_SUCCESS" : "GSE_AUTH_SIGN_IN_FAIL",
                   known ? "" : std::string(kSignInRequired));
        return;
    }
    // The answer comes in a later turn, after call() has returned. A refusal is written too, so
    // later quiet sign-ins fail until the player agrees.
    askInBox(std::string(kTitle), "Sign in to the game service?", "Sign in", [this](bool yes) {
        setSignedIn(yes);
        sendStatus(yes ? "GSE_AUTH_SIGN_IN_SUCCESS" : "GSE_AUTH_SIGN_IN_FAIL", yes ? "" : std::string(kSignInRequired));
    });
}

void StandInGamesService::show(const std::string& question) {
    if (_withBoxes)
        askInBox(std::string(kTitle), question, "OK", [](bool) {});
}

} // namespace zanderly::sandbox
