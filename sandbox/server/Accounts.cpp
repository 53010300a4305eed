#include "sandbox/server/Accounts.h"

#include "base/Crypto.h"
#include "base/Json.h"
#include "base/Text.h"
#include "sandbox/server/Database.h"
#include "sandbox/server/Secrets.h"

#include <cmath>
#include <ctime>
#include <iostream>

namespace zanderly::sandbox {
namespace {

constexpr std::size_t kIdentityLength = 16;
constexpr std::size_t kVillageIdBytes = 8;
constexpr std::string_view kDatabaseName = "server.db";
constexpr std::string_view kDamagedFolder = "damaged";

const std::vector<std::string_view> kSchema = {
    R"(
    CREATE TABLE accounts (
        id INTEGER PRIMARY KEY,
        identity TEXT NOT NULL UNIQUE,
        login TEXT UNIQUE,
        secret TEXT,
        properties TEXT NOT NULL DEFAULT '{}',
        session_count INTEGER NOT NULL DEFAULT 0,
        current_village TEXT,
        created INTEGER NOT NULL
    );
    CREATE TABLE aliases (
        alias TEXT PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts(id)
    );
    CREATE TABLE devices (
        id TEXT PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts(id),
        secret TEXT NOT NULL,
        created INTEGER NOT NULL
    );
    CREATE TABLE villages (
        id TEXT PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts(id),
        sample TEXT NOT NULL,
        state TEXT,
        registration_device TEXT NOT NULL,
        registration_time INTEGER NOT NULL,
        last_action_time INTEGER NOT NULL
    );
    CREATE INDEX villages_by_account ON villages(account, sample);
    )",
};

Value decodeVillage(std::string_view json) {
    Value state = json::decode(json);
    if (!state["objects"].isList() || !state["properties"].isRecord())
        throw DecodeError("It is no player state");
    return state;
}

std::string textOf(const std::optional<Field>& field) {
    const std::string* text = field ? std::get_if<std::string>(&*field) : nullptr;
    return text ? *text : std::string();
}

} // namespace

Accounts::Accounts(platform::Folder folder, std::string villageName, std::string sampleVillage,
                   std::function<double()> clock)
    : _folder(std::move(folder)), _villageName(std::move(villageName)), _sampleVillage(std::move(sampleVillage)),
      _clock(clock ? std::move(clock) : [] { return static_cast<double>(std::time(nullptr)); }),
      _db(std::make_unique<Database>(databaseFile(_folder.root()), kSchema)) {}

Accounts::~Accounts() = default;

std::filesystem::path Accounts::databaseFile(const std::filesystem::path& saves) {
    return saves / kDatabaseName;
}

const std::vector<std::string_view>& Accounts::schema() {
    return kSchema;
}

std::optional<std::string> Accounts::storedVillage(const std::filesystem::path& saves, std::string_view sample) {
    const std::unique_ptr<Database> db = Database::openToRead(databaseFile(saves));
    if (!db)
        return std::nullopt;
    std::optional<std::string> state;
    try {
        db->forEach("SELECT state FROM villages WHERE sample = ? AND state IS NOT NULL "
                    "ORDER BY last_action_time DESC, rowid DESC LIMIT 1",
                    {std::string(sample)}, [&state](Statement& row) { state = row.text(0); });
    } catch (const DatabaseError&) {
        // A file that another process is still making has no tables yet.
    }
    return state;
}

std::string Accounts::identityOf(const std::string& device) {
    return crypto::md5Hex(asBytes(device)).substr(0, kIdentityLength);
}

std::optional<Session> Accounts::logIn(const std::string& device, const std::string& secret) {
    if (device.empty() || secret.empty())
        return std::nullopt;
    std::optional<Session> session;
    _db->transaction([&] {
        std::int64_t account = 0;
        std::optional<std::string> sealed;
        _db->forEach("SELECT account, secret FROM devices WHERE id = ?", {device}, [&](Statement& row) {
            account = row.integer(0);
            sealed = row.text(1);
        });
        if (!sealed)
            account = createAccount(device, secret);
        else if (!secrets::matches(*sealed, secret))
            return;
        if (account == 0)
            return;
        _db->execute("UPDATE accounts SET session_count = session_count + 1 WHERE id = ?", {account});
        const std::string village = chooseVillage(account, device);
        session = Session{account, textOf(_db->scalar("SELECT identity FROM accounts WHERE id = ?", {account})), device,
                          village};
    });
    return session;
}

/// A device that the server meets for the first time gets a guest account, which keeps what an older server kept in
/// files for it.
std::int64_t Accounts::createAccount(const std::string& device, const std::string& secret) {
    const std::string identity = identityOf(device);
    const std::string oldSecret = identity + "/secret.md5";
    if (_folder.exists(oldSecret) &&
        !secrets::sameText(_folder.readText(oldSecret), crypto::md5Hex(asBytes(device + '\n' + secret))))
        return 0;
    const auto created = static_cast<std::int64_t>(std::floor(_clock()));
    _db->execute("INSERT INTO accounts (identity, created) VALUES (?, ?)", {identity, created});
    const std::int64_t account = _db->lastInsert();
    _db->execute("INSERT INTO aliases (alias, account) VALUES (?, ?), (?, ?)", {identity, account, device, account});
    _db->execute("INSERT INTO devices (id, account, secret, created) VALUES (?, ?, ?, ?)",
                 {device, account, secrets::seal(secret, secrets::kRandomRounds), created});
    importFiles(account, device);
    return account;
}

void Accounts::importFiles(std::int64_t account, const std::string& device) {
    const std::string identity = identityOf(device);
    for (const std::string& name : _folder.list(identity)) {
        if (!name.ends_with(".json"))
            continue;
        const std::string sample = name.substr(0, name.size() - std::string_view(".json").size());
        const std::string village = createVillage(account, device, _folder.readText(text::format("{}/{}", identity, name)));
        _db->execute("UPDATE villages SET sample = ? WHERE id = ?", {sample, village});
    }
}

/// The village that the account played last, unless the server was started on another sample: then the account's
/// village of that sample, or a new one.
std::string Accounts::chooseVillage(std::int64_t account, const std::string& device) {
    std::string current;
    std::string sample;
    _db->forEach("SELECT v.id, v.sample FROM accounts a JOIN villages v ON v.id = a.current_village WHERE a.id = ?",
                 {account}, [&](Statement& row) {
                     current = row.text(0);
                     sample = row.text(1);
                 });
    if (!current.empty() && (sample == _villageName || _chosen.contains(account)))
        return current;
    std::string village = textOf(_db->scalar("SELECT id FROM villages WHERE account = ? AND sample = ? "
                                             "ORDER BY last_action_time DESC, rowid DESC LIMIT 1",
                                             {account, _villageName}));
    if (village.empty())
        village = createVillage(account, device, {});
    _db->execute("UPDATE accounts SET current_village = ? WHERE id = ?", {village, account});
    return village;
}

std::string Accounts::createVillage(std::int64_t account, const std::string& device, const std::string& state) {
    std::string id = crypto::toHex(crypto::strongRandom(kVillageIdBytes));
    const auto now = static_cast<std::int64_t>(std::floor(_clock()));
    _db->execute("INSERT INTO villages (id, account, sample, state, registration_device, registration_time, "
                 "last_action_time) VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {id, account, _villageName, state.empty() ? Field(nullptr) : Field(state), device, now, now});
    return id;
}

Value Accounts::loadVillage(const std::string& village) {
    std::optional<std::string> state;
    _db->forEach("SELECT state FROM villages WHERE id = ? AND state IS NOT NULL", {village},
                 [&state](Statement& row) { state = row.text(0); });
    if (!state)
        return decodeVillage(_sampleVillage);
    try {
        return decodeVillage(*state);
    } catch (const DecodeError& error) {
        std::string aside = text::format("{}/{}.json", kDamagedFolder, village);
        for (int count = 2; _folder.exists(aside); ++count)
            aside = text::format("{}/{}.{}.json", kDamagedFolder, village, count);
        _folder.writeText(aside, *state);
        _db->execute("UPDATE villages SET state = NULL WHERE id = ?", {village});
        std::cerr << text::format("The saved village cannot be read ({}). It is kept as {}, and a new one begins.\n",
                                  error.what(), _folder.nativePath(aside).string());
    }
    return decodeVillage(_sampleVillage);
}

void Accounts::saveVillage(const std::string& village, std::string_view json) {
    _db->execute("UPDATE villages SET state = ?, last_action_time = ? WHERE id = ?",
                 {std::string(json), static_cast<std::int64_t>(std::floor(_clock())), village});
}

} // namespace zanderly::sandbox
