#pragma once

#include "extensions/facebook/Account.h"

namespace zanderly::extensions {

/// Hears that the social network's SDK is ready.
class IInitializeCallback : public virtual Object {
public:
    virtual void onInitialized() = 0;
};

/// Hears exactly one outcome of a login.
class ILoginResultCallback : public virtual Object {
public:
    virtual void onSuccess() = 0;
    virtual void onCancel() = 0;
    virtual void onError(const std::string& message) = 0;
};

/// Hears that the player has been logged out.
class ILogoutResultCallback : public virtual Object {
public:
    virtual void onSuccess() = 0;
};

/// Hears the outcome of refreshing the access token.
class IAccessTokenRefreshCallback : public virtual Object {
public:
    virtual void onTokenRefreshFailed(const std::string& message) = 0;
    virtual void onTokenRefreshed() = 0;
};

/// Hears exactly one outcome of a dialog.
class IDialogCallback : public virtual Object {
public:
    virtual void onComplete(const Value& result) = 0;
    virtual void onCancel() = 0;
    virtual void onError(const std::string& message) = 0;
};

/// Hears the outcome of a graph request.
class IGraphRequestCallback : public virtual Object {
public:
    virtual void onComplete(const Value& response) = 0;
    virtual void onError(int code, const std::string& message) = 0;
};

/// Hears from a `ProfileTracker`.
class IProfileTrackerCallback : public virtual Object {
public:
    virtual void onCurrentProfileChanged(const std::optional<Profile>& old, const std::optional<Profile>& current) = 0;
};

/// Hears from an `AccessTokenTracker`.
class IAccessTokenTrackerCallback : public virtual Object {
public:
    virtual void onCurrentAccessTokenChanged(const std::optional<AccessToken>& old,
                                             const std::optional<AccessToken>& current) = 0;
};

} // namespace zanderly::extensions
