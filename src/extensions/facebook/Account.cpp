/*
 * Builds tokens and profiles out of decoded JSON, field by field, with an absent object giving
 * nullopt. The picture address is the exception: it is asked of the bridge at each call and kept
 * nowhere.
 */
#include "extensions/facebook/Account.h"

#include "base/Text.h"
#include "extensions/facebook/Facebook.h"

namespace zanderly::extensions {
namespace {

/// From "[a,b]". Nothing is trimmed.
std::vector<std::string> permissionsOf(const Value& listed) {
    // Brackets go wherever they stand, not only at the ends, so "[a, b]" becomes "a" and " b", the
    // space kept.
    const std::string names = text::replaceAll(text::replaceAll(listed.textOr(), "[", ""), "]", "");
    // Answers "[]" with no permissions at all, without leaning on how split treats an empty text.
    return names.empty() ? std::vector<std::string>() : text::split(names, ",");
}

} // namespace

std::optional<AccessToken> AccessToken::fromJson(const Value& object) {
    if (object.isNullish())
        return std::nullopt;
    return AccessToken{.token = object["token"].textOr(),
                       .userId = object["userId"].textOr(),
                       .isExpired = object["isExpired"].truthy(),
                       .applicationId = object["applicationId"].textOr(),
                       .expires = object["expires"].toNumber(),
                       .lastRefresh = object["lastRefresh"].toNumber(),
                       .permissions = permissionsOf(object["permissions"]),
                       .declinedPermissions = permissionsOf(object["declinedPermissions"])};
}

std::optional<Profile> Profile::fromJson(const Value& object) {
    if (object.isNullish())
        return std::nullopt;
    return Profile{.id = object["id"].textOr(),
                   .firstName = object["firstName"].textOr(),
                   .middleName = object["middleName"].textOr(),
                   .lastName = object["lastName"].textOr(),
                   .name = object["name"].textOr(),
                   .link = object["link"].textOr()};
}

std::string Profile::getProfilePictureUrl(int width, int height) {
    // Only the size is sent, no profile id, so the answer cannot depend on which Profile the
    // caller holds.
    return Facebook::kBridge.callForText("getProfilePicture", {width, height});
}

} // namespace zanderly::extensions
