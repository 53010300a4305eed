#pragma once

#include <string>
#include <string_view>

/// What is fixed when the client is built. The settings among it can be overridden before the game starts.
namespace zanderly::BuildConfig {

inline constexpr std::string_view partnerCode = "DF";
/// An invitation link is this word, "invitation?token=" and the player's token.
inline constexpr std::string_view schemeURL = "zedadezuzez";

struct Settings {
    std::string serverAddress;
    /// Ends in "/".
    std::string assetsUrl;
    /// The file of the key that the game server asks of its own clients; empty for the local server's own file in the
    /// storage folder.
    std::string serverKeyFile;
    std::string supportMailAddress = "support@zanderly.example";
    /// The maker's web site, which an invitation mail names.
    std::string makerWebsite = "https://zanderly.example";
    std::string facebookAppLinkURL;
    /// The picture that an invitation to the game shows on the social network.
    std::string facebookInvitePreviewURL;
    // The analytics service's application keys.
    std::string flurryAppiOSID;
    std::string flurryAppAndroidID;
    // What the server mixes into the key under which it enciphers the store's public key, and its vector in
    // hexadecimal.
    std::string decoderSeparator = ":";
    std::string decoderSuffix = "0000000";
    std::string decoderVector = "00000000000000000000000000000000";
    /// Shows log messages on the screen.
    bool loggingEnabled = false;
};

Settings& settings();

inline const std::string& serverAddress() {
    return settings().serverAddress;
}

inline const std::string& assetsUrl() {
    return settings().assetsUrl;
}

} // namespace zanderly::BuildConfig
