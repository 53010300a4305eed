#pragma once

#include "base/Value.h"
#include "platform/Folder.h"

#include <memory>
#include <optional>
#include <set>

namespace zanderly::sandbox {

class Database;

/// Who is logged in: the account, how the client knows it, and which of its villages it plays.
struct Session {
    std::int64_t account = 0;
    /// The account's identity id.
    std::string identity;
    /// The device that logged in.
    std::string device;
    std::string village;
};

/// The players that the local server knows: their accounts, devices and villages, in a database in its folder.
class Accounts {
public:
    /// A player without a saved village gets a copy of the sample one.
    Accounts(platform::Folder folder, std::string villageName, std::string sampleVillage,
             std::function<double()> clock);
    ~Accounts();

    /// Where the database lies in a server's folder.
    static std::filesystem::path databaseFile(const std::filesystem::path& saves);
    /// The steps from an empty file to the schema that this server knows.
    static const std::vector<std::string_view>& schema();
    /// The player state kept of the latest village played from that sample, read from outside the server.
    static std::optional<std::string> storedVillage(const std::filesystem::path& saves, std::string_view sample);

    /// An unknown device gets an account of its own with the secret; a known one must give the same. Counts a session.
    std::optional<Session> logIn(const std::string& device, const std::string& secret);

    /// The player state. A damaged save is moved aside with a message, and the sample village stands in.
    Value loadVillage(const std::string& village);
    void saveVillage(const std::string& village, std::string_view json);

    /// The database, for the routes that keep more of the player than this class does.
    Database& database() { return *_db; }
    double now() const { return _clock(); }

    /// The id that a new device's account is known by: safe in a file name, and gives nothing of the device away.
    static std::string identityOf(const std::string& device);

private:
    std::int64_t createAccount(const std::string& device, const std::string& secret);
    std::string chooseVillage(std::int64_t account, const std::string& device);
    std::string createVillage(std::int64_t account, const std::string& device, const std::string& state);
    void importFiles(std::int64_t account, const std::string& device);

    platform::Folder _folder;
    std::string _villageName;
    std::string _sampleVillage;
    std::function<double()> _clock;
    std::unique_ptr<Database> _db;
    /// Accounts whose player chose a village while this server runs: it stands whatever sample the server was given.
    std::set<std::int64_t> _chosen;
};

} // namespace zanderly::sandbox
