#include "sandbox/ServerRecordsCheck.h"

#include "base/Text.h"
#include "platform/OperatingSystem.h"
#include "platform/PreferencesFile.h"
#include "sandbox/server/Accounts.h"
#include "shell/Application.h"
#include "shell/G.h"

#include <algorithm>

namespace zanderly::sandbox {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOlderSecret = "secret.md5";

/// An older server kept each player in a folder of files, which the database takes in at the player's next login.
bool hasOlderFiles(const fs::path& server) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(server, error))
        if (entry.is_directory(error) && fs::exists(entry.path() / kOlderSecret, error))
            return true;
    return false;
}

} // namespace

ServerRecordsCheck::ServerRecordsCheck(const fs::path& storage) {
    using platform::PreferencesFile;
    const fs::path server = storage / "server";
    const fs::path database = Accounts::databaseFile(server);
    const bool hasCredentials =
        fs::exists(storage / PreferencesFile::kFileName) || fs::exists(storage / PreferencesFile::kCopyName);
    if (!hasCredentials || fs::exists(database) || hasOlderFiles(server))
        return;
    _lost = text::format("The local server's records {} are missing,\nso it no longer knows this device's player nor "
                         "the village it kept for them.\nThe game goes on as a new player in a new village.",
                         database.string());
}

void ServerRecordsCheck::tell() const {
    if (_lost.empty())
        return;
    std::string line = _lost;
    std::replace(line.begin(), line.end(), '\n', ' ');
    platform::notice(line);
    G::main->tellBeforeStart(_lost);
}

} // namespace zanderly::sandbox
