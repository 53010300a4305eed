/*
 * Forwards sessions, events and the player id to a native extension through call, which does
 * nothing while _client is empty. init fills _client only when the extension exists and accepts
 * the app ids, so the other methods need no test of their own.
 */
#include "link/analytics/FlurryAnalyticsTool.h"

#include "base/Json.h"
#include "platform/ExtensionHost.h"
#include "shell/BuildConfig.h"
#include "shell/Common.h"
#include "shell/logging/Logger.h"

namespace zanderly::link {

void FlurryAnalyticsTool::init() {
    const Ref<platform::ExtensionContext> client = platform::extensions().createContext(kExtensionId);
    if (!client)
        return;
    if (!client->call("init", {BuildConfig::settings().flurryAppiOSID, BuildConfig::settings().flurryAppAndroidID})
             .truthy()) {
        shell::Logger::warn_no_id("[FlurryAnalyticsToo:init] error = the client did not start");
        return;
    }
    // Set before the three calls below, because call goes through _client, and only after the
    // answer, because a client that did not start must not receive events.
    _client = client;
    call("setLogEnabled", {true});
    call("setAppVersion", {shell::Common::getAppVersion()});
    call("setCrashReportingEnabled", {true});
}

void FlurryAnalyticsTool::startSession() {
    shell::Logger::warn_no_id("[FlurryAnalyticsToo:startSession]1");
    call("startSession");
}

void FlurryAnalyticsTool::endSession() {
    shell::Logger::warn_no_id("[FlurryAnalyticsToo:endSession]1");
    call("endSession");
}

void FlurryAnalyticsTool::sendPlayerId(std::string_view playerId) {
    call("setUserId", {playerId});
}

void FlurryAnalyticsTool::logEvent(std::string_view event, const Value& parameters, bool isTimed) {
    // Without a logger, the parameters are not encoded as JSON for nothing.
    if (shell::Logger::hasLoggers())
        shell::Logger::warn_no_id("Log {} with params: {}", event, json::encode(parameters));
    call("logEvent", {event, parameters, isTimed});
}

void FlurryAnalyticsTool::call(std::string_view function, std::initializer_list<Value> arguments) {
    if (_client)
        _client->call(function, arguments);
}

} // namespace zanderly::link
