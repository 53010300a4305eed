/*
 * Turns scripted extensions into a social network's SDK and a games service. The constructors
 * register handlers that read the public fields when they are called, so a test can change an
 * outcome between two calls. Queries return their result directly, while logins, dialogs and graph
 * requests report it through `sendStatus` before the call returns. The handlers hold `this`, so
 * the object has to stay in place for as long as its extension can be called.
 */
#include "support/ScriptedServices.h"

#include "base/Json.h"
#include "base/Text.h"

#include <algorithm>

namespace zanderly {
namespace {

// Puts no quotes around the names: "email" and "friends" give the text [email,friends].
std::string listed(const std::vector<std::string>& names) {
    return "[" + text::join(names, ",") + "]";
}

} // namespace

ScriptedNetwork::ScriptedNetwork(Ref<ScriptedExtension> extension) : sdk(std::move(extension)) {
    sdk->handle("initialize", [this](const Value&) {
        // Otherwise nothing is reported until the test calls `finishInitializing`.
        if (readyAtOnce)
            finishInitializing();
        return Value();
    });
    sdk->handle("isInitialized", [this](const Value&) { return Value(initialized); });
    sdk->handle("isLoggedIn", [this](const Value&) { return Value(loggedIn); });
    sdk->handle("loginForRead", [this](const Value& arguments) { return login(arguments); });
    sdk->handle("loginForPublish", [this](const Value& arguments) { return login(arguments); });
    sdk->handle("logout", [this](const Value&) {
        loggedIn = false;
        sdk->sendStatus("FBE_AUTH_LOGOUT", "");
        return Value();
    });
    sdk->handle("getProfile", [this](const Value&) {
        if (!loggedIn)
            return Value("");
        // The profile goes out as JSON text, not as a record; without a login the text is empty.
        return Value(json::encode(Value::record({{"id", userId}, {"name", "Net Seven"}})));
    });
    sdk->handle("getAccessToken", [this](const Value&) {
        if (!loggedIn)
            return Value("");
        return Value(json::encode(Value::record({{"token", accessToken},
                                                 {"userId", userId},
                                                 {"permissions", listed(granted)},
                                                 {"declinedPermissions", listed(declined)}})));
    });
    for (const char* dialog : {"shareLinkDialog", "gameRequestDialog", "appInviteDialog"}) {
        sdk->handle(dialog, [this](const Value&) {
            // The outcome becomes the end of the event's name: "CANCEL" sends FBE_DIALOG_CANCEL
            // with an empty record, and only "ERROR" carries details.
            sdk->sendStatus("FBE_DIALOG_" + dialogOutcome, dialogOutcome == "ERROR" ? R"({"error":"busy"})" : "{}");
            return Value();
        });
    }
    for (const char* request : {"pathRequest", "postRequest"}) {
        sdk->handle(request, [this](const Value& arguments) {
            // The first argument is the path, and it must match a key of `graph` exactly.
            const auto answer = graph.find(arguments[0].textOr());
            if (answer == graph.end())
                sdk->sendStatus("FBE_GRAPH_REQUEST_ERROR", R"({"code":100,"message":"unknown path"})");
            else
                sdk->sendStatus("FBE_GRAPH_REQUEST_COMPLETE", json::encode(Value::record({{"raw", answer->second}})));
            return Value();
        });
    }
}

void ScriptedNetwork::finishInitializing() {
    // Set before the event, so a listener that asks `isInitialized` at once hears true.
    initialized = true;
    sdk->sendStatus("FBE_SDK_INITIALIZE", "");
}

Value ScriptedNetwork::login(const Value& arguments) {
    if (loginOutcome == "SUCCESS") {
        loggedIn = true;
        for (const Value permission : arguments[0].items()) {
            // Asking again for a permission already granted does not list it twice.
            if (std::ranges::count(granted, permission.textOr()) == 0)
                granted.push_back(permission.textOr());
        }
    } else {
        // A login that is cancelled or fails leaves `loggedIn` and `granted` as they were.
        for (const Value permission : arguments[0].items())
            declined.push_back(permission.textOr());
    }
    sdk->sendStatus("FBE_AUTH_LOGIN_" + loginOutcome, "");
    return Value();
}

ScriptedGamesService::ScriptedGamesService(Ref<ScriptedExtension> extension) : service(std::move(extension)) {
    service->handle("signIn", [this](const Value&) {
        // A failed sign-in also ends an earlier one, as the state simply takes the outcome.
        signedIn = signInSucceeds;
        service->sendStatus(signInSucceeds ? "GSE_AUTH_SIGN_IN_SUCCESS" : "GSE_AUTH_SIGN_IN_FAIL",
                            signInSucceeds ? "" : "4");
        return Value();
    });
    service->handle("signOut", [this](const Value&) {
        signedIn = false;
        service->sendStatus("GSE_AUTH_SIGN_OUT", "");
        return Value();
    });
    service->handle("isSignedIn", [this](const Value&) { return Value(signedIn); });
}

} // namespace zanderly
