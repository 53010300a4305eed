/*
 * Fronts the native SDK with two kinds of call. Questions such as isLoggedIn() go straight over
 * the bridge and return their answer, while whatever reports to a callback is packed into an
 * AsyncRequest, with the codes that count as its answer, and passed to execute(). That puts it
 * into a RequestQueue which is made on first use and shared with the dialogs and graph requests.
 */
#include "extensions/facebook/Facebook.h"

#include "base/Json.h"
#include "base/Text.h"
#include "platform/OperatingSystem.h"

namespace zanderly::extensions::Facebook {
namespace {

using platform::StatusEvent;

constexpr std::string_view kLoginSuccess = "FBE_AUTH_LOGIN_SUCCESS";
constexpr std::string_view kLoginCancel = "FBE_AUTH_LOGIN_CANCEL";
constexpr std::string_view kLoginError = "FBE_AUTH_LOGIN_ERROR";
constexpr std::string_view kRefreshSuccess = "FBE_AUTH_ACCESS_TOKEN_REFRESH_SUCCESS";
constexpr std::string_view kRefreshError = "FBE_AUTH_ACCESS_TOKEN_REFRESH_ERROR";

// Serves both kinds of login, which differ only in the native function they name and are answered
// with the same codes.
void login(std::string function, const std::vector<std::string>& permissions, Ref<ILoginResultCallback> callback) {
    // An empty set of permissions is sent as null, not as an empty list.
    AsyncRequest request{.function = std::move(function),
                         .arguments = Value::list({permissions.empty() ? Value::null() : Value::listOf(permissions)}),
                         .answerCodes = {kLoginSuccess, kLoginCancel, kLoginError}};
    if (callback) {
        // On an error the level is passed on as it comes, as plain text, whereas the dialogs
        // decode theirs as JSON.
        request.handleResponse = [callback](const StatusEvent& answer) {
            if (answer.code == kLoginSuccess)
                callback->onSuccess();
            else if (answer.code == kLoginCancel)
                callback->onCancel();
            else
                callback->onError(answer.level);
        };
    }
    execute(std::move(request));
}

// Three outcomes have to be told apart: no extension gives a default record, whose texts are
// empty; an empty answer gives nullopt without being decoded; anything else is decoded, and a JSON
// null among those becomes nullopt in fromJson.
template <class Record>
std::optional<Record> askFor(std::string_view function) {
    if (!kBridge.isPresent())
        return Record{};
    const std::string answer = kBridge.callForText(function);
    return answer.empty() ? std::nullopt : Record::fromJson(json::decode(answer));
}

} // namespace

bool isSupported() {
    return kBridge.isPresent() && text::contains(platform::systemInfo().manufacturer, "Android");
}

std::string sdkVersion() {
    return kBridge.callForText("sdkVersion");
}

void initialize(Ref<IInitializeCallback> callback) {
    // The SDK itself is asked, so as long as it says no, each further call queues another request.
    if (isInitialized())
        return;
    AsyncRequest request{.function = "initialize", .answerCodes = {"FBE_SDK_INITIALIZE"}};
    if (callback)
        request.handleResponse = [callback](const StatusEvent&) { callback->onInitialized(); };
    execute(std::move(request));
}

bool isInitialized() {
    return kBridge.callForTruth("isInitialized");
}

void loginForRead(const std::vector<std::string>& permissions, Ref<ILoginResultCallback> callback) {
    login("loginForRead", permissions, std::move(callback));
}

void loginForPublish(const std::vector<std::string>& permissions, Ref<ILoginResultCallback> callback) {
    login("loginForPublish", permissions, std::move(callback));
}

bool isLoggedIn() {
    return kBridge.callForTruth("isLoggedIn");
}

void logout(Ref<ILogoutResultCallback> callback) {
    AsyncRequest request{.function = "logout", .answerCodes = {"FBE_AUTH_LOGOUT"}};
    if (callback)
        request.handleResponse = [callback](const StatusEvent&) { callback->onSuccess(); };
    execute(std::move(request));
}

std::optional<AccessToken> getCurrentAccessToken() {
    return askFor<AccessToken>("getAccessToken");
}

std::optional<Profile> getCurrentProfile() {
    return askFor<Profile>("getProfile");
}

void refreshCurrentAccessToken(Ref<IAccessTokenRefreshCallback> callback) {
    AsyncRequest request{.function = "refreshAccessToken", .answerCodes = {kRefreshSuccess, kRefreshError}};
    if (callback) {
        request.handleResponse = [callback](const StatusEvent& answer) {
            if (answer.code == kRefreshSuccess)
                callback->onTokenRefreshed();
            else
                callback->onTokenRefreshFailed(answer.level);
        };
    }
    execute(std::move(request));
}

void execute(AsyncRequest request) {
    // Must come first, because the bridge's context is dereferenced below to make the queue. The
    // request is dropped here together with its callback.
    if (!kBridge.isPresent())
        return;
    // This has to be a reference: the assignment below then stores the queue for later calls. With
    // a copy, each call would make a queue of its own and requests would no longer wait for one
    // another.
    Ref<Object>& queue = Bridges::current().instances[std::string(kIdentifier)];
    if (!queue)
        queue = make<RequestQueue>(*kBridge.context());
    queue.as<RequestQueue>()->execute(std::move(request));
}

Value objectToArray(const Value& object) {
    Value flat = Value::list();
    for (const auto [key, value] : object.fields()) {
        // For example, {"level": 3, "score": 0, "title": ""} becomes ["level", "3"]: zero and the
        // empty text drop out along with their keys.
        if (value.truthy()) {
            flat.push(key);
            flat.push(value.toText());
        }
    }
    return flat;
}

void AppEventsLogger::activateApp() {
    kBridge.call("activateApp");
}

void AppEventsLogger::logEvent(std::string_view eventName, double valueToSum, const Value& parameters) {
    // Only the parameters are flattened. A valueToSum of 0 is still sent in its place, while a
    // zero among the parameters is left out.
    kBridge.call("logEvent", {eventName, valueToSum, objectToArray(parameters)});
}

void AppEventsLogger::logPurchase(double amount, const Value& currency, const Value& parameters) {
    kBridge.call("logPurchase", {amount, currency, objectToArray(parameters)});
}

} // namespace zanderly::extensions::Facebook
