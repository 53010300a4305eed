#pragma once

#include "extensions/Bridge.h"
#include "extensions/RequestQueue.h"
#include "extensions/facebook/Callbacks.h"

/// The social network's SDK. Whatever takes a callback waits its turn in one queue, which holds the callback until the
/// answer. Without the extension no callback is ever called.
namespace zanderly::extensions::Facebook {

inline constexpr std::string_view kIdentifier = "com.quindle.extensions.facebook";
inline constexpr Bridge kBridge(kIdentifier);

bool isSupported();
std::string sdkVersion();

/// Does nothing, and never calls back, if the SDK is ready already.
void initialize(Ref<IInitializeCallback> callback = {});
bool isInitialized();

void loginForRead(const std::vector<std::string>& permissions = {}, Ref<ILoginResultCallback> callback = {});
void loginForPublish(const std::vector<std::string>& permissions = {}, Ref<ILoginResultCallback> callback = {});
bool isLoggedIn();
void logout(Ref<ILogoutResultCallback> callback = {});

// Nothing while the SDK has none; without the extension, an empty one.
std::optional<AccessToken> getCurrentAccessToken();
std::optional<Profile> getCurrentProfile();
void refreshCurrentAccessToken(Ref<IAccessTokenRefreshCallback> callback);

// For the dialogs and graph requests.
void execute(AsyncRequest request);
/// Key, value, key, value, all as texts, without the fields whose value counts as false.
Value objectToArray(const Value& object);

/// The SDK's own analytics.
namespace AppEventsLogger {

void activateApp();
void logEvent(std::string_view eventName, double valueToSum = 0, const Value& parameters = {});
void logPurchase(double amount, const Value& currency = nullptr, const Value& parameters = {});

} // namespace AppEventsLogger
} // namespace zanderly::extensions::Facebook
