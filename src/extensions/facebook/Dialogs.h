#pragma once

#include "extensions/facebook/Callbacks.h"

// The social network's native dialogs. Fields that are left empty are not sent:
//
//     GameRequestDialog{.message = message, .recipients = ids, .title = title}.show(callback);
namespace zanderly::extensions {

namespace ActionType {
inline constexpr std::string_view SEND = "SEND";
inline constexpr std::string_view ASKFOR = "ASKFOR";
inline constexpr std::string_view TURN = "TURN";
} // namespace ActionType

namespace Filters {
inline constexpr std::string_view APP_USERS = "APP_USERS";
inline constexpr std::string_view APP_NON_USERS = "APP_NON_USERS";
} // namespace Filters

/// A request to chosen friends.
struct GameRequestDialog {
    /// A record of parameters is sent as it stands, in place of all the fields.
    void show(Ref<IDialogCallback> callback, const Value& parameters = {}) const;

    std::string message;
    std::string to;
    std::vector<std::string> recipients;
    std::string actionType;
    std::string objectId;
    std::string filters;
    std::vector<std::string> suggestions;
    std::string data;
    std::string title;
};

/// A link in the player's feed.
struct ShareLinkDialog {
    /// A record of parameters is sent as it stands, in place of all the fields.
    void show(Ref<IDialogCallback> callback, const Value& parameters = {}) const;

    std::string contentUrl;
    std::vector<std::string> peopleIds;
    std::string placeId;
    std::string ref;
    std::string shareHashtag;
    std::string contentDescription;
    std::string contentTitle;
    std::string imageUrl;
    std::string quote;
};

/// An invitation to the game, for which the player picks the friends.
struct AppInviteDialog {
    /// A record of parameters is sent as it stands, in place of all the fields.
    void show(Ref<IDialogCallback> callback, const Value& parameters = {}) const;

    std::string appLinkUrl;
    std::string previewImageUrl;
    std::string promotionText;
    std::string promotionCode;
};

} // namespace zanderly::extensions
