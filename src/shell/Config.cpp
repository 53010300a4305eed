/*
 * Joins the packaged configuration with the identity stored on the device and forms the player id
 * from both. setExternalConfiguration must run before the getters give useful values, since they
 * read the records it stores and completes.
 */
#include "shell/Config.h"

#include "base/Json.h"
#include "base/Text.h"
#include "extensions/Device.h"
#include "extensions/Preferences.h"
#include "platform/OperatingSystem.h"
#include "shell/BuildConfig.h"
#include "shell/RandomUtil.h"

#include <regex>

namespace zanderly::shell {
namespace {

/// The two captures of a pattern make a device's portal code.
constexpr const char* DEVICE_MAPPING[] = {
    "^iPhone OS.*iP([aho])[^0-9]*[0-9]*([0-9]),[0-9]*$",
    "^(M)ac OS [0-9]*.[0-9]*([0-9]).[0-9]*$",
    "^(W)indows.*(.)$",
};

} // namespace

void Config::setExternalConfiguration(const Value& flashVars) {
    const Value ext = json::decode(flashVars["configurations"].textOr());
    const Value player = ext["player"];
    // Checked before any member is assigned, so a rejected configuration leaves the previous one
    // in place.
    if (!player.isRecord() || !ext["server"].isRecord())
        throw DecodeError("The packaged configuration names no player or no server");

    const extensions::Preferences& preferences = extensions::Device::preferences();
    const std::string clientId = preferences.readString("client_id");
    _clientSecret = preferences.readString("client_secret");
    _flashVars = flashVars;
    _ext = ext;
    _locale = text::toUpper(flashVars["locale"].textOr().substr(0, 2));

    ext["server"].set("hostname", BuildConfig::serverAddress());
    player.set("partner_player_id", clientId);
    player.set("portal_code", portalCodeFor(platform::systemInfo().description));
    // Comes last because the getters read back from _ext, which must already be stored and hold
    // the portal code. The partner code here is the packaged document's own, not
    // BuildConfig::partnerCode.
    player.set("player_id", text::format("{}-{}-{}", getPartnerCode(), getPortalCode(), clientId));
}

// Joins the two captures in upper case: "Windows 10" gives "W" and its last character, "W0". A
// description that fits no pattern keeps the build's partner code.
std::string Config::portalCodeFor(const std::string& operatingSystem) {
    std::string code(BuildConfig::partnerCode);
    for (const char* pattern : DEVICE_MAPPING)
        if (std::smatch match; std::regex_match(operatingSystem, match, std::regex(pattern)))
            code = text::toUpper(match.str(1) + match.str(2));
    return code;
}

std::string Config::getStaticServer() const {
    const auto servers = text::split(_ext["external_configuration"]["static_servers"].textOr(), ",");
    // The upper bound is the last index, so a single server is drawn from 0 to 0.
    return servers.at(static_cast<std::size_t>(RandomUtil::getRandomNumber(0, static_cast<int>(servers.size()) - 1)));
}

std::string Config::getDeviceName() const {
    return extensions::Device::deviceModel();
}

std::string Config::getOSVersion() const {
    return extensions::Device::systemVersion();
}

} // namespace zanderly::shell
