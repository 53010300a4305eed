/*
 * Compares what a storage folder holds for the client with what it holds for the local server, and
 * prepares a message when one side is gone. The constructor only reads, and ends in one of three
 * states: numbered texts with the database's path, one ready sentence about lost records, or
 * nothing. The later call turns that state into words, because the numbered texts need the game's
 * loaded content.
 */
#include "sandbox/ServerRecordsCheck.h"

#include "base/Text.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "platform/OperatingSystem.h"
#include "platform/PreferencesFile.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Database.h"
#include "shell/Application.h"
#include "shell/G.h"

#include <algorithm>

namespace zanderly::sandbox {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOlderSecret = "secret.md5";
constexpr int kPreferencesGoneText = 4731;
constexpr int kAccountComesBackText = 4732;
constexpr int kGuestIsKeptText = 4733;

/// The players who have played from a device, that is from a client of this folder, and whether they have an account.
struct Kept {
    std::int64_t accounts = 0;
    std::int64_t guests = 0;
};

// Both counts stay zero if the database cannot be opened or queried, which the constructor treats
// as no players kept.
Kept keptPlayers(const fs::path& database) {
    Kept kept;
    const std::unique_ptr<Database> db = Database::openToRead(database);
    if (!db)
        return kept;
    try {
        // The joins leave out accounts without a device or a village, and repeat one that has
        // several: an account on two devices with one village gives two rows. DISTINCT counts it
        // once, and a CASE without ELSE yields NULL, which COUNT skips.
        db->forEach("SELECT COUNT(DISTINCT CASE WHEN a.login IS NOT NULL THEN a.id END), "
                    "COUNT(DISTINCT CASE WHEN a.login IS NULL THEN a.id END) FROM accounts a "
                    "JOIN devices d ON d.account = a.id JOIN villages v ON v.account = a.id",
                    {}, [&kept](Statement& row) {
                        kept.accounts = row.integer(0);
                        kept.guests = row.integer(1);
                    });
    } catch (const DatabaseError&) {
        // A file that another process is still making has no tables yet.
    }
    return kept;
}

bool anyExists(const fs::path& storage, std::initializer_list<std::string_view> files) {
    // With an error code the lookup does not throw; a file that cannot be looked up counts as
    // absent.
    std::error_code error;
    return std::ranges::any_of(files, [&](std::string_view file) { return fs::exists(storage / file, error); });
}

/// An older server kept each player in a folder of files, which the database takes in at the player's next login.
bool hasOlderFiles(const fs::path& server) {
    std::error_code error;
    // A missing server folder sets the error and gives an empty range, so the answer is false.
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
    const bool hasCredentials = anyExists(storage, {PreferencesFile::kFileName, PreferencesFile::kCopyName});
    if (!hasCredentials && !anyExists(storage, {PreferencesFile::kKeyFileName, PreferencesFile::kKeyCopyName})) {
        // Nothing is left that the preferences would tell of themselves.
        const Kept kept = keptPlayers(database);
        if (kept.accounts == 0 && kept.guests == 0)
            return;
        _database = database.string();
        _told.push_back(kPreferencesGoneText);
        if (kept.accounts > 0)
            _told.push_back(kAccountComesBackText);
        if (kept.guests > 0)
            _told.push_back(kGuestIsKeptText);
        return;
    }
    // Records count as lost only if credentials remain and neither the database nor an older
    // player folder exists. Key files left without credentials also end here, with nothing to
    // tell.
    if (!hasCredentials || fs::exists(database) || hasOlderFiles(server))
        return;
    _lost = text::format("The local server's records {} are missing,\nso it no longer knows this device's player nor "
                         "the village it kept for them.\nThe game goes on as a new player in a new village.",
                         database.string());
}

void ServerRecordsCheck::tell() const {
    std::vector<std::string> told;
    told.reserve(_told.size());
    for (const int number : _told)
        told.push_back(link::LockitUtil::getTextWithParameters(G::cnt->getLockit(number), {Value(_database)}));
    // The constructor never fills both: it returns after adding numbered texts, before it can set
    // the other message.
    const std::string message = told.empty() ? _lost : text::join(told, "\n");
    if (message.empty())
        return;
    // The terminal gets the message on one line, the screen keeps its line breaks.
    std::string line = message;
    std::replace(line.begin(), line.end(), '\n', ' ');
    platform::notice(line);
    G::main->tellBeforeStart(message);
}

} // namespace zanderly::sandbox
