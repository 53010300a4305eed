/*
 * Answers questions about permissions from the SDK's current access token, and asks for new ones
 * through a login whose outcome becomes one of two signals. The checks are static and need no
 * updater. A request needs one that stays alive until the answer, because the callback holds it
 * weakly.
 */
#include "social/wrappers/PermissionUpdater.h"

#include "extensions/facebook/Facebook.h"
#include "social/wrappers/SdkCallbacks.h"

#include <algorithm>

namespace zanderly::social {
namespace {

// The member pointer picks which of the token's lists is searched. Without a token the result is
// false, so a permission can be neither granted nor declined.
bool tokenLists(std::vector<std::string> extensions::AccessToken::*list, std::string_view permission) {
    const std::optional<extensions::AccessToken> token = extensions::Facebook::getCurrentAccessToken();
    return token && std::ranges::count((*token).*list, permission) > 0;
}

} // namespace

bool PermissionUpdater::isGranted(std::string_view permission) {
    return tokenLists(&extensions::AccessToken::permissions, permission);
}

bool PermissionUpdater::isDeclined(std::string_view permission) {
    return tokenLists(&extensions::AccessToken::declinedPermissions, permission);
}

void PermissionUpdater::requestForPublish(std::string_view permission) {
    request(true, permission);
}

void PermissionUpdater::requestForRead(std::string_view permission) {
    request(false, permission);
}

// Reading and publishing share the callback and differ only in the SDK login they start.
void PermissionUpdater::request(bool publish, std::string_view permission) {
    const auto callback = make<sdk::LoginCallback>([self = Weak<PermissionUpdater>(this)](bool granted) {
        if (self)
            (granted ? self->onGranted : self->onDeclined).dispatch();
    });
    const std::vector<std::string> permissions{std::string(permission)};
    if (publish)
        extensions::Facebook::loginForPublish(permissions, callback);
    else
        extensions::Facebook::loginForRead(permissions, callback);
}

} // namespace zanderly::social
