/*
 * Describes graph requests as values that are sent on demand. Each factory fixes a native function
 * and its arguments, and execute() copies them into an AsyncRequest for the shared queue, so one
 * GraphRequest can be sent repeatedly.
 */
#include "extensions/facebook/GraphRequest.h"

#include "base/Json.h"
#include "extensions/facebook/Facebook.h"

namespace zanderly::extensions {
namespace {

using Facebook::objectToArray;

constexpr std::string_view kComplete = "FBE_GRAPH_REQUEST_COMPLETE";
constexpr std::string_view kError = "FBE_GRAPH_REQUEST_ERROR";

} // namespace

GraphRequest::GraphRequest(std::string function, std::initializer_list<Value> arguments, Callback callback)
    : _function(std::move(function)), _arguments(Value::list(arguments)), _callback(std::move(callback)) {}

GraphRequest GraphRequest::newMeRequest(Callback callback, const Value& parameters) {
    return {"meRequest", {objectToArray(parameters)}, std::move(callback)};
}

GraphRequest GraphRequest::newMyFriendsRequest(Callback callback, const Value& parameters) {
    return {"myFriendsRequest", {objectToArray(parameters)}, std::move(callback)};
}

GraphRequest GraphRequest::newGraphPathRequest(std::string_view path, Callback callback, const Value& parameters,
                                               std::string_view method) {
    // Path "me" with {"fields": "id"} and GET becomes ["me", ["fields", "id"], "GET"], the method
    // standing last.
    return {"pathRequest", {path, objectToArray(parameters), method}, std::move(callback)};
}

GraphRequest GraphRequest::newPostRequest(std::string_view path, const Value& graphObject, Callback callback) {
    // The object passes the same filter as parameters do, so a field that is false or 0 is not
    // posted.
    return {"postRequest", {path, objectToArray(graphObject)}, std::move(callback)};
}

GraphRequest GraphRequest::newDeleteObjectRequest(std::string_view objectId, Callback callback) {
    return {"deleteObjectRequest", {objectId}, std::move(callback)};
}

void GraphRequest::execute() const {
    AsyncRequest request{.function = _function, .arguments = _arguments, .answerCodes = {kComplete, kError}};
    if (_callback) {
        // Captures a copy of the callback and not `this`, since the request may be destroyed
        // before its answer arrives.
        request.handleResponse = [callback = _callback](const platform::StatusEvent& answer) {
            // A complete answer is JSON within JSON: the level {"raw": "{\"id\":\"7\"}"} first
            // gives a record whose "raw" is a text, and decoding that gives the response. An error
            // has its code and message in the outer record.
            const Value payload = json::decode(answer.level);
            if (answer.code == kComplete)
                callback->onComplete(json::decode(payload["raw"].textOr()));
            else
                callback->onError(payload["code"].toInt32(), payload["message"].textOr());
        };
    }
    Facebook::execute(std::move(request));
}

} // namespace zanderly::extensions
