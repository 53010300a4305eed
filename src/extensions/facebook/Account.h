#pragma once

#include "base/Value.h"

#include <optional>

namespace zanderly::extensions {

/// The permissions that the game asks for.
namespace Permission {
inline constexpr std::string_view USER_FRIENDS = "user_friends";
inline constexpr std::string_view PUBLISH_ACTIONS = "publish_actions";
} // namespace Permission

/// What lets the game act for the player on the social network.
struct AccessToken {
    /// Nothing for undefined or null.
    static std::optional<AccessToken> fromJson(const Value& object);

    std::string token;
    std::string userId;
    bool isExpired = false;
    std::string applicationId;
    // In milliseconds since 1970.
    double expires = 0;
    double lastRefresh = 0;
    std::vector<std::string> permissions;
    std::vector<std::string> declinedPermissions;
};

/// Who the player is on the social network.
struct Profile {
    /// Nothing for undefined or null.
    static std::optional<Profile> fromJson(const Value& object);

    /// Always that of the profile that is current now.
    static std::string getProfilePictureUrl(int width, int height);

    std::string id;
    std::string firstName;
    std::string middleName;
    std::string lastName;
    std::string name;
    std::string link;
};

} // namespace zanderly::extensions
