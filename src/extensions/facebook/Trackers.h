#pragma once

#include "extensions/facebook/Callbacks.h"
#include "platform/ExtensionHost.h"

namespace zanderly::extensions {

/// Reports the changes of something that the SDK keeps, whatever is waiting in its queue. Its callback holds it.
class Tracker : public virtual Object {
public:
    void startTracking();
    void stopTracking();
    bool isTracking() const;

protected:
    /// `subject` stands in the names of the native functions.
    Tracker(std::string_view subject, std::string_view code) : _subject(subject), _code(code) {}

    virtual void report(const Value& change) = 0;

private:
    void onStatus(const platform::StatusEvent& event);

    std::string_view _subject;
    std::string_view _code;
};

/// Tracks the player's profile.
class ProfileTracker final : public Tracker {
public:
    explicit ProfileTracker(IProfileTrackerCallback& callback);

private:
    void report(const Value& change) override;

    Weak<IProfileTrackerCallback> _callback;
};

/// Tracks the access token.
class AccessTokenTracker final : public Tracker {
public:
    explicit AccessTokenTracker(IAccessTokenTrackerCallback& callback);

private:
    void report(const Value& change) override;

    Weak<IAccessTokenTrackerCallback> _callback;
};

} // namespace zanderly::extensions
