#pragma once

#include "base/Value.h"
#include "platform/Folder.h"

namespace zanderly::sandbox {

/// The players that the local server knows, and their villages, in a folder of its own.
class Accounts {
public:
    /// A player without a saved village gets a copy of the sample one.
    Accounts(platform::Folder folder, std::string villageName, std::string sampleVillage);

    /// An unknown player is registered with the secret; a known one must give the same.
    bool logIn(const std::string& playerId, const std::string& secret);

    /// The player state. A damaged save is moved aside with a message, and the sample village stands in.
    Value loadVillage(const std::string& playerId) const;
    void saveVillage(const std::string& playerId, std::string_view json) const;
    /// The player starts again from the sample village.
    void forgetVillage(const std::string& playerId) const;

    /// An id for the player that is safe in a file name, and gives nothing away.
    static std::string identityOf(const std::string& playerId);

private:
    std::string villagePath(const std::string& playerId) const;

    platform::Folder _folder;
    std::string _villageName;
    std::string _sampleVillage;
};

} // namespace zanderly::sandbox
