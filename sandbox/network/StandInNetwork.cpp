/*
 * Plays the social network for the game: call() picks a branch by function name, and most outcomes
 * go back as status events, while simple queries return their value at once. Login state and
 * granted permissions are kept together in one JSON file, which is read again whenever they are
 * needed. Logins and dialogs pass through ask(), which either shows a box or uses a preset answer.
 * Graph requests are answered from the path alone, with a generated list of friends for the
 * invitable path.
 */
#include "sandbox/network/StandInNetwork.h"

#include "base/Json.h"
#include "base/Text.h"
#include "extensions/facebook/Facebook.h"
#include "platform/Storage.h"
#include "sandbox/network/AskBox.h"
#include "shell/BuildConfig.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace zanderly::sandbox {
namespace {

constexpr std::string_view kTitle = "Social network";
constexpr std::string_view kName = "Net Seven";
constexpr std::string_view kInvitablePath = "/me/invitable_friends";
// Both the page size when no limit is given and the largest one that a caller can get.
constexpr int kPageSize = 50;
constexpr int kPictures = 12;

constexpr std::array<std::string_view, 20> kFirstNames{"Ada",    "Bruno", "Cleo",  "Dario", "Edda",  "Finn", "Greta",
                                                       "Hugo",   "Ines",  "Jonas", "Kira",  "Lenny", "Mona", "Nils",
                                                       "Olivia", "Pim",   "Rosa",  "Silas", "Tess",  "Viggo"};
constexpr std::array<std::string_view, 3> kLastNames{"Birch", "Meadow", "Brook"};

/// The pairs of a flattened record, "key, value, key, value".
Value unflatten(const Value& flat) {
    Value record = Value::record();
    for (std::size_t index = 0; index + 1 < flat.size(); index += 2)
        record.set(flat[index].toText(), flat[index + 1]);
    return record;
}

// The whole text must be a number that fits an int: "12" gives 12, while "12x", an empty text and
// an overflowing number give the fallback. A negative number passes, so callers clamp the result.
int wholeOr(const Value& value, int fallback) {
    const std::string written = value.toText();
    int number = fallback;
    const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), number);
    return error == std::errc() && end == written.data() + written.size() ? number : fallback;
}

} // namespace

Ref<StandInNetwork> StandInNetwork::install(bool withBoxes) {
    auto network = make<StandInNetwork>(withBoxes);
    platform::extensions().install(extensions::Facebook::kIdentifier, network);
    return network;
}

// No slash is put between the two, so the server address must end in one. It is read at each call
// and must be set before pictures are asked for.
std::string StandInNetwork::webRoot() {
    return BuildConfig::settings().serverAddress + "web/";
}

// The initialized flag is only reported back; no other branch depends on it.
Value StandInNetwork::call(std::string_view function, Value arguments) {
    if (function == "initialize") {
        _initialized = true;
        sendStatus("FBE_SDK_INITIALIZE", "");
    } else if (function == "isInitialized") {
        return _initialized;
    } else if (function == "isLoggedIn") {
        return isLoggedIn();
    } else if (function == "loginForRead" || function == "loginForPublish") {
        login(arguments[0]);
    } else if (function == "logout") {
        logout();
    } else if (function == "getProfile") {
        return isLoggedIn() ? json::encode(Value::record({{"id", kUserId}, {"name", kName}})) : "";
    } else if (function == "getAccessToken") {
        if (!isLoggedIn())
            return "";
        // The permissions travel as bracketed text with the names unquoted, such as "[a,b]", not
        // as a list.
        return json::encode(Value::record({{"token", "token-of-" + std::string(kUserId)},
                                           {"userId", kUserId},
                                           {"permissions", "[" + stored()["granted"].textOr() + "]"},
                                           {"declinedPermissions", "[]"}}));
    } else if (function == "getProfilePicture") {
        return webRoot() + "people/me.png";
    } else if (function == "shareLinkDialog" || function == "gameRequestDialog" || function == "appInviteDialog") {
        dialog(function, unflatten(arguments[0]));
    } else if (function == "pathRequest" || function == "postRequest") {
        graph(arguments);
    }
    return Value();
}

bool StandInNetwork::isLoggedIn() const {
    return stored()["logged_in"].truthy();
}

// New permissions are added to those already stored: with "a" kept, asking for "a" and "b" leaves
// "a,b".
void StandInNetwork::login(const Value& permissions) {
    const auto grant = [this, permissions] {
        std::vector<std::string> granted = text::split(stored()["granted"].textOr(), ",");
        // An empty entry, as from an empty stored text, would put a stray comma into the joined
        // list.
        std::erase(granted, "");
        for (const Value permission : permissions.items())
            if (std::ranges::count(granted, permission.textOr()) == 0)
                granted.push_back(permission.textOr());
        // The file is replaced as a whole, so both fields must be written together.
        keep(Value::record({{"logged_in", true}, {"granted", text::join(granted, ",")}}));
        sendStatus("FBE_AUTH_LOGIN_SUCCESS", "");
    };
    // Once logged in, the network grants more without asking again.
    if (isLoggedIn()) {
        grant();
        return;
    }
    ask(text::format("Log in to the sample network as {}?", kName), "Log in", [this, grant](std::optional<bool> yes) {
        // An empty optional means that the request failed, and false that the player declined; the
        // test below is for a value being there, not for its being true.
        if (yes == true)
            grant();
        else
            sendStatus(yes ? "FBE_AUTH_LOGIN_CANCEL" : "FBE_AUTH_LOGIN_ERROR", "");
    });
}

void StandInNetwork::logout() {
    // Clearing the permissions makes the next login start from none.
    keep(Value::record({{"logged_in", false}, {"granted", ""}}));
    sendStatus("FBE_AUTH_LOGOUT", "");
}

void StandInNetwork::dialog(std::string_view function, const Value& parameters) {
    std::string question;
    std::string yes;
    std::vector<std::string> recipients;
    if (function == "shareLinkDialog") {
        question = text::format("Share this with your friends?\n\n{}\n{}", parameters["quote"].textOr(),
                                parameters["content_url"].textOr());
        yes = "Share";
    } else if (function == "gameRequestDialog") {
        recipients = text::split(parameters["recipients"].textOr(), ",");
        question = text::format("Send \"{}\" to {} friends?\n\n{}", parameters["title"].textOr(), recipients.size(),
                                parameters["message"].textOr());
        yes = "Send";
    } else {
        question = text::format("Invite your friends to the game?\n\n{}", parameters["app_link_url"].textOr());
        yes = "Invite";
    }
    const bool gameRequest = function == "gameRequestDialog";
    // The recipients are copied into the callback, because with boxes it runs after this function
    // has returned.
    ask(question, yes, [this, gameRequest, recipients](std::optional<bool> sent) {
        // Must come first, as the optional is dereferenced below. A request is recorded only after
        // a yes.
        if (!sent) {
            sendStatus("FBE_DIALOG_ERROR", R"({"error":"the network is busy"})");
            return;
        }
        if (*sent && gameRequest)
            gameRequests.push_back(recipients);
        sendStatus(*sent ? "FBE_DIALOG_SUCCESS" : "FBE_DIALOG_CANCEL", "{}");
    });
}

// The order of the tests matters: login comes before any path, and the invitable path before the
// "/me/" prefix, which would match it too. The "raw" field holds JSON as text, so the receiver
// decodes twice.
void StandInNetwork::graph(const Value& arguments) {
    const std::string path = arguments[0].textOr();
    if (!isLoggedIn()) {
        sendStatus("FBE_GRAPH_REQUEST_ERROR", R"({"code":190,"message":"not logged in"})");
    } else if (path == kInvitablePath) {
        sendStatus("FBE_GRAPH_REQUEST_COMPLETE",
                   json::encode(Value::record({{"raw", friendsPage(unflatten(arguments[1]))}})));
    } else if (path.starts_with("/me/")) {
        // Published achievements and the like are taken as they come.
        sendStatus("FBE_GRAPH_REQUEST_COMPLETE", json::encode(Value::record({{"raw", R"({"success":true})"}})));
    } else {
        sendStatus("FBE_GRAPH_REQUEST_ERROR", R"({"code":100,"message":"unknown path"})");
    }
}

// The "after" cursor is the index of the first friend to give. With "after" 20 and "limit" 10, the
// page holds indexes 20 to 29, if there are that many, and hands back "after" 30. A cursor past
// the end gives an empty page.
std::string StandInNetwork::friendsPage(const Value& parameters) const {
    const int first = std::clamp(wholeOr(parameters["after"], 0), 0, invitableFriends);
    // At least one, so that a page before the end moves the cursor on.
    const int limit = std::clamp(wholeOr(parameters["limit"], kPageSize), 1, kPageSize);
    const int end = std::min(first + limit, invitableFriends);
    Value rows = Value::list();
    for (int index = first; index < end; ++index) {
        // The last name changes after each run of 20 first names, which gives 60 different names
        // before they repeat. Index 23 is "Dario Meadow", with id "invitable-24" and picture
        // friend_12.
        const std::string name = text::format("{} {}", kFirstNames[index % kFirstNames.size()],
                                              kLastNames[index / kFirstNames.size() % kLastNames.size()]);
        const std::string picture = text::format("{}people/friend_{:02}.png", webRoot(), index % kPictures + 1);
        rows.push(Value::record({{"id", text::format("invitable-{:02}", index + 1)},
                                 {"name", name},
                                 {"picture", Value::record({{"data", Value::record({{"url", picture}})}})}}));
    }
    Value paging = Value::record(
        {{"cursors", Value::record({{"before", std::to_string(first)}, {"after", std::to_string(end)}})}});
    // The last page has no "next", which tells the reader to stop.
    if (end < invitableFriends)
        paging.set("next", text::format("{}?after={}", kInvitablePath, end));
    return json::encode(Value::record({{"data", rows}, {"paging", paging}}));
}

// With boxes the answer comes in a later turn and is always yes or no. Without them it comes from
// the preset inside this call, before it returns, and only there can it be empty.
void StandInNetwork::ask(const std::string& question, const std::string& yes,
                         std::function<void(std::optional<bool>)> answered) {
    if (_withBoxes)
        askInBox(std::string(kTitle), question, yes, [answered](bool given) { answered(given); });
    else if (unattended == Answer::Fail)
        answered(std::nullopt);
    else
        answered(unattended == Answer::Yes);
}

// A file that is absent, does not decode or holds something other than a record reads as an empty
// record, and so as logged out with nothing granted.
Value StandInNetwork::stored() const {
    if (!platform::storage().exists(kFileName))
        return Value::record();
    try {
        const Value kept = json::decode(platform::storage().readText(kFileName));
        return kept.isRecord() ? kept : Value::record();
    } catch (const DecodeError&) {
        return Value::record();
    }
}

void StandInNetwork::keep(const Value& kept) const {
    platform::storage().writeText(kFileName, json::encode(kept));
}

} // namespace zanderly::sandbox
