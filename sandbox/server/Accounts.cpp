#include "sandbox/server/Accounts.h"

#include "base/Crypto.h"
#include "base/Json.h"
#include "base/Text.h"

#include <iostream>

namespace zanderly::sandbox {
namespace {

constexpr std::size_t kIdentityLength = 16;

Value decodeVillage(std::string_view json) {
    Value state = json::decode(json);
    if (!state["objects"].isList() || !state["properties"].isRecord())
        throw DecodeError("It is no player state");
    return state;
}

} // namespace

Accounts::Accounts(platform::Folder folder, std::string villageName, std::string sampleVillage)
    : _folder(std::move(folder)), _villageName(std::move(villageName)), _sampleVillage(std::move(sampleVillage)) {}

std::string Accounts::identityOf(const std::string& playerId) {
    return crypto::md5Hex(asBytes(playerId)).substr(0, kIdentityLength);
}

bool Accounts::logIn(const std::string& playerId, const std::string& secret) {
    if (playerId.empty() || secret.empty())
        return false;
    // A secret is 128 random bits, so a plain digest cannot be searched for.
    const std::string digest = crypto::md5Hex(asBytes(playerId + '\n' + secret));
    const std::string path = identityOf(playerId) + "/secret.md5";
    if (!_folder.exists(path))
        _folder.writeText(path, digest);
    return _folder.readText(path) == digest;
}

std::string Accounts::villagePath(const std::string& playerId) const {
    return text::format("{}/{}.json", identityOf(playerId), _villageName);
}

Value Accounts::loadVillage(const std::string& playerId) const {
    const std::string path = villagePath(playerId);
    try {
        if (_folder.exists(path))
            return decodeVillage(_folder.readText(path));
    } catch (const DecodeError& error) {
        std::string aside = path + ".damaged";
        for (int count = 2; _folder.exists(aside); ++count)
            aside = text::format("{}.damaged{}", path, count);
        _folder.move(path, aside);
        std::cerr << text::format("The saved village cannot be read ({}). It is kept as {}, and a new one begins.\n",
                                  error.what(), _folder.nativePath(aside).string());
    }
    return decodeVillage(_sampleVillage);
}

void Accounts::saveVillage(const std::string& playerId, std::string_view json) const {
    _folder.writeText(villagePath(playerId), json);
}

void Accounts::forgetVillage(const std::string& playerId) const {
    _folder.remove(villagePath(playerId));
}

} // namespace zanderly::sandbox
