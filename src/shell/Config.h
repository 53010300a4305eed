#pragma once

#include "base/Value.h"

namespace zanderly::shell {

/// The packaged configuration, and who the player is to the server.
class Config : public virtual Object {
public:
    static constexpr std::string_view CONTENT_PATH = "content/";
    static constexpr std::string_view FLASH_VARS_PATH = "config/flashvars.amf";
    // One tile's diamond in world space, roughly.
    static constexpr double TRANSFORMED_TILE_WIDTH = 74.246211111;
    static constexpr double TRANSFORMED_TILE_HEIGHT = 35.6375;
    /// How far the background reaches above the map's top corner.
    static constexpr double MAP_DIFF_UP = 440;

    /// Takes the packaged file's record and forms the player id. Throws `DecodeError` if it cannot be formed.
    void setExternalConfiguration(const Value& flashVars);

    /// Two characters that tell devices apart, from a description such as "Windows 10".
    static std::string portalCodeFor(const std::string& operatingSystem);

    /// The configuration's JSON document.
    const Value& ext() const { return _ext; }
    std::string getPlayerId() const { return _ext["player"]["player_id"].textOr(); }
    std::string getPortalPlayerId() const { return _ext["player"]["partner_player_id"].textOr(); }
    std::string getPortalCode() const { return _ext["player"]["portal_code"].textOr(); }
    std::string getPartnerCode() const { return _ext["player"]["partner_code"].textOr(); }
    int getInstanceId() const { return _ext["player"]["instance"].toInt32(); }
    /// One of the static servers, chosen at random.
    std::string getStaticServer() const;
    bool isPerformanceModeOn() const { return _flashVars["performanceInfo"] == "true"; }
    const std::string& locale() const { return _locale; }

    std::string getDeviceName() const;
    std::string getOSVersion() const;

    /// Sent with the login, and never logged or shown.
    const std::string& clientSecret() const { return _clientSecret; }
    /// Null until the server has confirmed the session.
    const Value& identityId() const { return _identityId; }
    void setIdentityId(Value id) { _identityId = std::move(id); }

private:
    Value _flashVars;
    Value _ext;
    Value _identityId = nullptr;
    std::string _clientSecret;
    std::string _locale;
};

} // namespace zanderly::shell
