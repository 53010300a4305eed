/*
 * Passes changes that the SDK announces on its own to a callback, as the old and the new record.
 * Tracking goes straight over the bridge rather than through the request queue, and a derived
 * tracker supplies the subject, the event code and the reading of the change.
 */
#include "extensions/facebook/Trackers.h"

#include "base/Json.h"
#include "base/Text.h"
#include "extensions/facebook/Facebook.h"

namespace zanderly::extensions {

void Tracker::startTracking() {
    // Listening starts before the native side does, so that a change announced at once is not
    // missed. For "Profile" the function called is "startProfileTracking".
    Facebook::kBridge.status().add(this, &Tracker::onStatus);
    Facebook::kBridge.call(text::format("start{}Tracking", _subject));
}

void Tracker::stopTracking() {
    Facebook::kBridge.status().remove(this, &Tracker::onStatus);
    Facebook::kBridge.call(text::format("stop{}Tracking", _subject));
}

bool Tracker::isTracking() const {
    return Facebook::kBridge.callForTruth(text::format("is{}Tracking", _subject));
}

void Tracker::onStatus(const platform::StatusEvent& event) {
    if (event.code == _code)
        report(json::decode(event.level));
}

// The callback is held weakly because it holds the tracker; a strong reference back would keep
// both alive.
ProfileTracker::ProfileTracker(IProfileTrackerCallback& callback)
    : Tracker("Profile", "FBE_CURRENT_PROFILE_CHANGED"), _callback(callback) {}

void ProfileTracker::report(const Value& change) {
    _callback->onCurrentProfileChanged(Profile::fromJson(change["oldProfile"]),
                                       Profile::fromJson(change["currentProfile"]));
}

AccessTokenTracker::AccessTokenTracker(IAccessTokenTrackerCallback& callback)
    : Tracker("AccessToken", "FBE_AUTH_CURRENT_ACCESS_TOKEN_CHANGED"), _callback(callback) {}

void AccessTokenTracker::report(const Value& change) {
    _callback->onCurrentAccessTokenChanged(AccessToken::fromJson(change["oldAccessToken"]),
                                           AccessToken::fromJson(change["currentAccessToken"]));
}

} // namespace zanderly::extensions
