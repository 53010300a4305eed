/*
 * Keeps the players of a local server in one SQLite database, from a device's first login to the
 * merging of a guest into another account. The way in is logIn: in one transaction it finds or
 * makes the account behind a device, picks the village to play and hands back a Session, whose ids
 * the other methods then take. A device has a secret of its own, and an account may have a second
 * one that goes with its e-mail login; both are stored sealed. A village's state is JSON text, and
 * NULL in its place means that play starts from the sample given to the constructor. The ids a
 * guest was known by stay as aliases when it joins another account, so it can still be found by
 * them.
 */
#include "sandbox/server/Accounts.h"

#include "base/Crypto.h"
#include "base/Json.h"
#include "base/Text.h"
#include "sandbox/server/Database.h"
#include "sandbox/server/Schema.h"
#include "sandbox/server/Secrets.h"
#include "sandbox/server/Terminal.h"

#include <cmath>
#include <ctime>
#include <iostream>

namespace zanderly::sandbox {
namespace {

// Counted in hex digits, not bytes: createAccount draws half as many random bytes, 8 for 16
// digits.
constexpr std::size_t kIdentityLength = 16;
// Counted in bytes, so a village id is 16 hex digits long.
constexpr std::size_t kVillageIdBytes = 8;
constexpr std::string_view kDatabaseName = "server.db";
constexpr std::string_view kDamagedFolder = "damaged";
/// A player makes a handful of accounts in a minute at most, one with each new device; a program could make any number.
constexpr std::int64_t kMostNewAccountsInWindow = 30;
// In seconds of the clock. An account made at 100 still counts at 159 and no longer at 160.
constexpr std::int64_t kNewAccountWindow = 60;
/// More devices than a player has. Beyond them a further device is refused, and none of the account's is let go: the
/// owner's password reset lets all the others go.
constexpr std::int64_t kMostDevices = 50;

// Checks the shape as well as the syntax, and reports both as a DecodeError, so that the one catch
// in loadVillage covers a broken text and JSON of some other kind. Only the two outer parts are
// looked at; what they hold is not checked.
Value decodeVillage(std::string_view json) {
    Value state = json::decode(json);
    if (!state["objects"].isList() || !state["properties"].isRecord())
        throw DecodeError("It is no player state");
    return state;
}

// A query without a row, a NULL column and a value that is not text all come out as the empty
// string. Callers that must tell a missing row from a NULL look at the field themselves.
std::string textOf(const std::optional<Field>& field) {
    const std::string* text = field ? std::get_if<std::string>(&*field) : nullptr;
    return text ? *text : std::string();
}

} // namespace

// The database path is taken from _folder and not from the parameter, which has been moved from by
// then. That relies on _folder being declared before _db and _mailbox in the class, since members
// are initialised in the order of declaration. Without a clock the system time in whole seconds is
// used.
Accounts::Accounts(platform::Folder folder, std::string villageName, std::string sampleVillage,
                   std::function<double()> clock)
    : _folder(std::move(folder)), _villageName(std::move(villageName)), _sampleVillage(std::move(sampleVillage)),
      _clock(clock ? std::move(clock) : [] { return static_cast<double>(std::time(nullptr)); }),
      _db(std::make_unique<Database>(databaseFile(_folder.root()), serverSchema())), _mailbox(_folder) {
    foldStoredLogins();
}

/// Addresses registered before they were folded to one form are brought to it, so that they are found as they are
/// typed now. Of two that fold alike, the one registered first takes the form; the other keeps what it was written as.
void Accounts::foldStoredLogins() {
    // The rows are gathered first and changed afterwards, so that the query is not still walking
    // the table while its logins are rewritten.
    std::vector<std::pair<std::int64_t, std::string>> logins;
    _db->forEach("SELECT id, login FROM accounts WHERE login IS NOT NULL ORDER BY id", {},
                 [&logins](Statement& row) { logins.emplace_back(row.integer(0), row.text(1)); });
    _db->transaction([&] {
        for (const auto& [account, login] : logins) {
            // An address that normalAddress turns down gives nothing here and stays as it is
            // stored.
            const std::optional<std::string> address = normalAddress(login);
            if (address && *address != login && !accountOfLogin(*address))
                _db->execute("UPDATE accounts SET login = ? WHERE id = ?", {*address, account});
        }
    });
}

// Defined here because the header only declares Database, and unique_ptr needs the whole type to
// delete it.
Accounts::~Accounts() = default;

std::filesystem::path Accounts::databaseFile(const std::filesystem::path& saves) {
    return saves / kDatabaseName;
}

const std::vector<std::string_view>& Accounts::schema() {
    return serverSchema();
}

// Opens the database for itself, so no Accounts object is needed. The state comes back as the
// stored text, not decoded, and nothing is returned when there is no database to open or no saved
// village of the sample.
std::optional<std::string> Accounts::storedVillage(const std::filesystem::path& saves, std::string_view sample) {
    const std::unique_ptr<Database> db = Database::openToRead(databaseFile(saves));
    if (!db)
        return std::nullopt;
    std::optional<std::string> state;
    try {
        // Villages without a state are passed over, so an older saved one is found behind a newer
        // one that was forgotten. Of two with the same time, the row added later wins.
        db->forEach("SELECT state FROM villages WHERE sample = ? AND state IS NOT NULL "
                    "ORDER BY last_action_time DESC, rowid DESC LIMIT 1",
                    {std::string(sample)}, [&state](Statement& row) { state = row.text(0); });
    } catch (const DatabaseError&) {
        // A file that another process is still making has no tables yet.
    }
    return state;
}

// The same device gives the same identity each time. createAccount and importFiles depend on that
// to find the folder that an older server named after it.
std::string Accounts::identityOf(const std::string& device) {
    return crypto::md5Hex(asBytes(device)).substr(0, kIdentityLength);
}

std::optional<Session> Accounts::logIn(const std::string& device, const std::string& secret,
                                       const std::string& deviceName) {
    // Refused before the database is touched, so such a login neither makes an account nor counts
    // towards the limit on new ones.
    if (device.empty() || secret.empty())
        return std::nullopt;
    const std::string& registeredOn = deviceName.empty() ? device : deviceName;
    std::optional<Session> session;
    // One transaction covers the whole login: if a later step throws, the new account, its aliases
    // and the counted session are undone together.
    _db->transaction([&] {
        std::int64_t account = 0;
        // Stays empty when the device has no row, which is how the rest of the login tells a new
        // device from a known one.
        std::optional<std::string> sealed;
        _db->forEach("SELECT account, secret FROM devices WHERE id = ?", {device}, [&](Statement& row) {
            account = row.integer(0);
            sealed = row.text(1);
        });
        if (!sealed) {
            // Counted before the account is made, so that a refusal by the limit comes before any
            // other work for the new device. When createAccount then answers 0, the lambda returns
            // without throwing, and the attempt stays counted.
            countNewAccount();
            account = createAccount(device, secret, registeredOn);
        } else if (!secrets::matches(*sealed, secret))
            return;
        if (account == 0)
            return;
        _db->execute("UPDATE accounts SET session_count = session_count + 1 WHERE id = ?", {account});
        const std::string village = villageToPlay(account, registeredOn);
        session = Session{account, identityOf(account), device, village, !sealed};
    });
    return session;
}

/// Throws, and so undoes the login's transaction, while the server has made as many accounts as it makes in a while.
void Accounts::countNewAccount() {
    const auto now = static_cast<std::int64_t>(std::floor(_clock()));
    // Entries that have left the window go first, so the count below needs no condition on time
    // and the table stays small.
    _db->execute("DELETE FROM new_accounts WHERE made <= ?", {now - kNewAccountWindow});
    // Tested before the new entry is added: with 29 entries the 30th account is still made, and
    // with 30 the next one is refused. A count always yields a row, so the result can be read
    // without a check.
    if (std::get<std::int64_t>(*_db->scalar("SELECT count(*) FROM new_accounts", {})) >= kMostNewAccountsInWindow)
        throw TooManyNewAccounts("The server has made as many new accounts as it makes in a minute");
    _db->execute("INSERT INTO new_accounts (made) VALUES (?)", {now});
}

/// A device that the server meets for the first time gets a guest account, which keeps what an older server kept in
/// files for it.
std::int64_t Accounts::createAccount(const std::string& device, const std::string& secret,
                                     const std::string& deviceName) {
    std::string identity = identityOf(device);
    // An older server kept the MD5 of device, newline and secret in this file. Where it exists,
    // the device must give the same secret to take over the files; otherwise 0 is returned, which
    // logIn treats as a refusal. Without the file any secret is accepted and becomes the device's
    // own.
    const std::string oldSecret = identity + "/secret.md5";
    if (_folder.exists(oldSecret) &&
        !secrets::sameText(_folder.readText(oldSecret), crypto::md5Hex(asBytes(device + '\n' + secret))))
        return 0;
    // A device that a password reset logged out of an account left its id with that account, and its files were
    // taken in then: it starts again under a new id.
    const auto taken = [this](const std::string& id) {
        // Both tables are searched because join deletes the guest's account row but keeps its
        // identity as an alias. A search of accounts alone could give that id out a second time.
        return _db
            ->scalar("SELECT 1 FROM aliases WHERE alias = ?1 UNION SELECT 1 FROM accounts WHERE identity = ?1", {id})
            .has_value();
    };
    // Must be noted before the loop replaces the identity. It later keeps the old files from being
    // imported again into the new account.
    const bool returning = taken(identity);
    // Draws 8 random bytes, so the new identity has the same 16 digits as one made from a device
    // id, and tries again while the id is in use.
    while (taken(identity))
        identity = crypto::toHex(crypto::strongRandom(kIdentityLength / 2));
    const auto created = static_cast<std::int64_t>(std::floor(_clock()));
    _db->execute("INSERT INTO accounts (identity, created) VALUES (?, ?)", {identity, created});
    // Read straight after the insert into accounts, because the inserts that follow would change
    // it.
    const std::int64_t account = _db->lastInsert();
    // Any device may call itself anything, another account's id among them: the account's own id takes its alias from
    // such a device, and a device keeps none that another account has.
    _db->execute("INSERT OR REPLACE INTO aliases (alias, account) VALUES (?, ?)", {identity, account});
    _db->execute("INSERT OR IGNORE INTO aliases (alias, account) VALUES (?, ?)", {device, account});
    _db->execute("INSERT INTO devices (id, account, secret, created) VALUES (?, ?, ?, ?)",
                 {device, account, secrets::seal(secret, secrets::kRandomRounds), created});
    if (!returning)
        importFiles(account, device, deviceName);
    return account;
}

// Each JSON file in the device's old folder becomes one village. The files stay where they are and
// their content is not checked here; a damaged one comes to light in loadVillage.
void Accounts::importFiles(std::int64_t account, const std::string& device, const std::string& deviceName) {
    const std::string identity = identityOf(device);
    for (const std::string& name : _folder.list(identity)) {
        if (!name.ends_with(".json"))
            continue;
        // The file name without its ending is the name of the sample: "harbor.json" gives a
        // village of the sample "harbor".
        const std::string sample = name.substr(0, name.size() - std::string_view(".json").size());
        const std::string village =
            createVillage(account, deviceName, _folder.readText(text::format("{}/{}", identity, name)));
        // createVillage enters the sample that the server runs on now, so the one from the file
        // name has to replace it.
        _db->execute("UPDATE villages SET sample = ? WHERE id = ?", {sample, village});
    }
}

/// The village that the account played last, unless the server was started on another sample: then the account's
/// village of that sample, or a new one.
std::string Accounts::villageToPlay(std::int64_t account, const std::string& deviceName) {
    std::string current;
    std::string sample;
    std::string chosenUnder;
    // The join gives no row for an account without a current village, which leaves all three
    // strings empty and leads on to the search below.
    _db->forEach("SELECT v.id, v.sample, a.chosen_under FROM accounts a JOIN villages v ON v.id = a.current_village "
                 "WHERE a.id = ?",
                 {account}, [&](Statement& row) {
                     current = row.text(0);
                     sample = row.text(1);
                     chosenUnder = row.text(2);
                 });
    // A village picked through chooseVillage may come from another sample than the server's. If
    // the server runs on "a" and the player picks a village of "b", chosen_under is "a" and the
    // pick holds at later logins. If the server is then started on "c", neither name matches, and
    // a village of "c" is looked for.
    if (!current.empty() && (sample == _villageName || chosenUnder == _villageName))
        return current;
    std::string village = textOf(_db->scalar("SELECT id FROM villages WHERE account = ? AND sample = ? "
                                             "ORDER BY last_action_time DESC, rowid DESC LIMIT 1",
                                             {account, _villageName}));
    // A village id is never empty, so an empty text means that the account has no village of this
    // sample yet.
    if (village.empty())
        village = createVillage(account, deviceName, {});
    _db->execute("UPDATE accounts SET current_village = ? WHERE id = ?", {village, account});
    return village;
}

// An empty state is stored as NULL, which loadVillage takes as a start from the sample. The
// village is entered under the server's current sample, and its last action time begins as its
// registration time, so it can be sorted before it is ever saved.
std::string Accounts::createVillage(std::int64_t account, const std::string& deviceName, const std::string& state) {
    std::string id = crypto::toHex(crypto::strongRandom(kVillageIdBytes));
    const auto now = static_cast<std::int64_t>(std::floor(_clock()));
    _db->execute("INSERT INTO villages (id, account, sample, state, registration_device, registration_time, "
                 "last_action_time) VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {id, account, _villageName, state.empty() ? Field(nullptr) : Field(state), deviceName, now, now});
    return id;
}

Value Accounts::loadVillage(const std::string& village) {
    std::optional<std::string> state;
    // A village that does not exist and one without a saved state look alike here: both give the
    // sample.
    _db->forEach("SELECT state FROM villages WHERE id = ? AND state IS NOT NULL", {village},
                 [&state](Statement& row) { state = row.text(0); });
    if (!state)
        return decodeVillage(_sampleVillage);
    try {
        return decodeVillage(*state);
    } catch (const DecodeError& error) {
        // Earlier copies are never overwritten: the first is named after the village id with
        // ".json", the next with ".2.json", then ".3.json".
        std::string aside = text::format("{}/{}.json", kDamagedFolder, village);
        for (int count = 2; _folder.exists(aside); ++count)
            aside = text::format("{}/{}.{}.json", kDamagedFolder, village, count);
        // The copy is written before the state is cleared, so that a write that throws leaves the
        // save in the database. Once cleared, the next load starts from the sample and does not
        // set the same save aside again.
        _folder.writeText(aside, *state);
        _db->execute("UPDATE villages SET state = NULL WHERE id = ?", {village});
        std::cerr << text::format("The saved village cannot be read ({}). It is kept as {}, and a new one begins.\n",
                                  forTerminal(error.what(), kLongestReasonShown), _folder.nativePath(aside).string());
    }
    return decodeVillage(_sampleVillage);
}

// The text is stored as given and is not checked until it is loaded. The time written with it
// decides which village counts as the latest in villageToPlay, storedVillage and villages. An
// unknown id changes nothing.
void Accounts::saveVillage(const std::string& village, std::string_view json) {
    _db->execute("UPDATE villages SET state = ?, last_action_time = ? WHERE id = ?",
                 {std::string(json), static_cast<std::int64_t>(std::floor(_clock())), village});
}

} // namespace zanderly::sandbox

namespace zanderly::sandbox {

// An account's own identity is found here too, since createAccount enters it among the aliases.
std::optional<std::int64_t> Accounts::accountOf(std::string_view alias) {
    const std::optional<Field> account =
        _db->scalar("SELECT account FROM aliases WHERE alias = ?", {std::string(alias)});
    return account ? std::optional(std::get<std::int64_t>(*account)) : std::nullopt;
}

std::optional<std::int64_t> Accounts::accountOfLogin(std::string_view address) {
    const std::optional<Field> account = _db->scalar("SELECT id FROM accounts WHERE login = ?", {std::string(address)});
    return account ? std::optional(std::get<std::int64_t>(*account)) : std::nullopt;
}

std::string Accounts::sampleOf(const std::string& village) {
    return textOf(_db->scalar("SELECT sample FROM villages WHERE id = ?", {village}));
}

// This column of accounts holds the id of a sample player, unlike the sample column of villages,
// which names what a village was made from.
std::optional<std::int64_t> Accounts::accountOfSample(std::string_view id) {
    const std::optional<Field> account = _db->scalar("SELECT id FROM accounts WHERE sample = ?", {std::string(id)});
    return account ? std::optional(std::get<std::int64_t>(*account)) : std::nullopt;
}

std::string Accounts::identityOf(std::int64_t account) {
    return textOf(_db->scalar("SELECT identity FROM accounts WHERE id = ?", {account}));
}

// The own identity is put in first and left out of the query, so it does not appear twice; the
// others follow in the order they were added. The list is never empty: for an account that does
// not exist it holds one empty string.
std::vector<std::string> Accounts::aliasesOf(std::int64_t account) {
    std::vector<std::string> aliases{identityOf(account)};
    _db->forEach("SELECT alias FROM aliases WHERE account = ? AND alias != ? ORDER BY rowid", {account, aliases[0]},
                 [&aliases](Statement& row) { aliases.push_back(row.text(0)); });
    return aliases;
}

// A guest has a row with a NULL login, so finding the row is not enough and the field must hold
// text. hasRoomFor and join use this to tell guests from registered accounts.
std::optional<std::string> Accounts::loginOf(std::int64_t account) {
    const std::optional<Field> login = _db->scalar("SELECT login FROM accounts WHERE id = ?", {account});
    return login && std::holds_alternative<std::string>(*login) ? std::optional(textOf(login)) : std::nullopt;
}

Value Accounts::properties(std::int64_t account) {
    Value properties = Value::record();
    _db->forEach("SELECT properties, session_count FROM accounts WHERE id = ?", {account}, [&](Statement& row) {
        properties = json::decode(row.text(0));
        // Set after decoding, so the count in the column wins over any property stored under the
        // same name.
        properties.set("session_count", row.integer(1));
    });
    return properties;
}

void Accounts::setProperty(std::int64_t account, std::string_view key, const Value& value) {
    // The properties are one JSON text, so the whole record is read, changed and written back;
    // that keeps the other keys.
    const Value properties =
        json::decode(textOf(_db->scalar("SELECT properties FROM accounts WHERE id = ?", {account})));
    properties.set(key, value);
    _db->execute("UPDATE accounts SET properties = ? WHERE id = ?", {json::encode(properties), account});
}

std::vector<VillageState> Accounts::villages(std::int64_t account, const std::string& played) {
    std::vector<VillageState> villages;
    // The comparison yields 1 for the village being played and 0 for the rest, so sorting it
    // downwards puts that village first.
    _db->forEach("SELECT id, state, level, last_action_time, registration_device, registration_time FROM villages "
                 "WHERE account = ? ORDER BY id = ? DESC, last_action_time DESC, rowid",
                 {account, played}, [&](Statement& row) {
                     // The level inside a saved state goes before the one in the column. The
                     // column serves for villages without a state and for those whose state cannot
                     // be decoded, and 1 is used where neither gives a level.
                     std::int64_t level = row.isNull(2) ? 1 : row.integer(2);
                     if (!row.isNull(1)) {
                         try {
                             level = json::decode(row.text(1))["properties"]["level"].orElse(1).wholeOrZero();
                         } catch (const DecodeError&) {
                             // It is moved aside when it is next played.
                         }
                     }
                     villages.push_back({row.text(0), level, row.integer(3), row.text(4), row.integer(5)});
                 });
    return villages;
}

std::string Accounts::invitationToken(std::int64_t account) {
    std::string token = textOf(_db->scalar("SELECT invitation_token FROM accounts WHERE id = ?", {account}));
    // Draws until a token is found that no other account has, then stores it, so later calls
    // return the same one.
    while (token.empty()) {
        const std::string candidate = secrets::newToken();
        if (!_db->scalar("SELECT 1 FROM accounts WHERE invitation_token = ?", {candidate})) {
            _db->execute("UPDATE accounts SET invitation_token = ? WHERE id = ?", {candidate, account});
            token = candidate;
        }
    }
    return token;
}

std::optional<std::int64_t> Accounts::accountOfDevice(const std::string& device) {
    const std::optional<Field> account = _db->scalar("SELECT account FROM devices WHERE id = ?", {device});
    return account ? std::optional(std::get<std::int64_t>(*account)) : std::nullopt;
}

void Accounts::registerLogin(std::int64_t account, const std::string& address, std::string_view secret,
                             const std::string& device) {
    // The sealed secret must be stored before proveSecret runs, because that copies it from the
    // account's row to the device.
    _db->execute("UPDATE accounts SET login = ?, secret = ? WHERE id = ?",
                 {address, secrets::seal(secret, secrets::kChosenRounds), account});
    proveSecret(account, device);
}

// Sealing anew changes the text in the account's row, while the other devices keep the old text as
// their proof. That mismatch is what makes knowsSecret false for them, with no need to touch their
// rows.
void Accounts::changeSecret(std::int64_t account, std::string_view secret, const std::string& device) {
    _db->execute("UPDATE accounts SET secret = ? WHERE id = ?",
                 {secrets::seal(secret, secrets::kChosenRounds), account});
    proveSecret(account, device);
}

void Accounts::resetSecret(std::int64_t account, std::string_view secret, const std::string& device) {
    changeSecret(account, secret, device);
    // The ids of the devices go with them, so that each can start again as a guest of its own; the account keeps
    // the ids that others know it by.
    _db->execute("DELETE FROM aliases WHERE alias IN (SELECT id FROM devices WHERE account = ?1 AND id != ?2)",
                 {account, device});
    // Must come after the aliases are deleted, since that statement finds the ids to delete in
    // these rows.
    _db->execute("DELETE FROM devices WHERE account = ? AND id != ?", {account, device});
    // Cleared separately because an entry here outlives the device's move to another account, and
    // would still let it in through hasRoomFor.
    _db->execute("DELETE FROM known_devices WHERE account = ? AND device != ?", {account, device});
}

bool Accounts::secretMatches(std::optional<std::int64_t> account, std::string_view secret) {
    const std::optional<Field> sealed =
        account ? _db->scalar("SELECT secret FROM accounts WHERE id = ?", {*account}) : std::nullopt;
    if (!sealed || !std::holds_alternative<std::string>(*sealed)) {
        // Uses the same rounds as registerLogin and changeSecret seal with, so the work matches
        // that of a real comparison.
        secrets::matchNothing(secret, secrets::kChosenRounds);
        return false;
    }
    return secrets::matches(textOf(sealed), secret);
}

// What is stored as proof is a copy of the account's sealed text, not the secret. The caller must
// have checked or just set the secret, as nothing is compared here. The device's row is updated
// only if it belongs to the account, so a device coming from elsewhere has to join first, while
// the entry in known_devices is made either way.
void Accounts::proveSecret(std::int64_t account, const std::string& device) {
    _db->execute(
        "UPDATE devices SET proven = (SELECT secret FROM accounts WHERE id = ?1) WHERE id = ?2 AND account = ?1",
        {account, device});
    _db->execute("INSERT OR IGNORE INTO known_devices (account, device) VALUES (?, ?)", {account, device});
}

bool Accounts::isKnownDevice(std::int64_t account, const std::string& device) {
    return _db->scalar("SELECT 1 FROM known_devices WHERE account = ? AND device = ?", {account, device}).has_value();
}

// Compares the two sealed texts, so it costs no hashing. For a guest both are NULL, which SQL does
// not count as equal, so the answer is false.
bool Accounts::knowsSecret(std::int64_t account, const std::string& device) {
    return _db
        ->scalar("SELECT 1 FROM devices d JOIN accounts a ON a.id = d.account "
                 "WHERE d.id = ? AND d.account = ? AND d.proven = a.secret",
                 {device, account})
        .has_value();
}

// Only the account's row changes; session.village keeps naming the village in play. The server's
// sample is noted with the choice, so that villageToPlay can tell whether the choice still holds.
bool Accounts::chooseVillage(Session& session, const std::string& village) {
    if (!_db->scalar("SELECT 1 FROM villages WHERE id = ? AND account = ?", {village, session.account}))
        return false;
    _db->execute("UPDATE accounts SET current_village = ?, chosen_under = ? WHERE id = ?",
                 {village, _villageName, session.account});
    return true;
}

std::int64_t Accounts::deviceCount(std::int64_t account) {
    return std::get<std::int64_t>(*_db->scalar("SELECT count(*) FROM devices WHERE account = ?", {account}));
}

bool Accounts::hasRoomFor(const Session& session, std::int64_t account) {
    if (session.account == account || isKnownDevice(account, session.device))
        return true;
    // A guest's account goes into the other whole, with every device of its own.
    const std::int64_t coming = loginOf(session.account) ? 1 : deviceCount(session.account);
    // With 48 devices in the account, a guest with 2 brings it to 50 and may join, while one with
    // 3 may not. A device that leaves a registered account comes alone and counts as 1.
    return deviceCount(account) + coming <= kMostDevices;
}

void Accounts::join(Session& session, std::int64_t account) {
    const std::int64_t guest = session.account;
    if (guest == account)
        return;
    // The device and its own id move in every case. If it leaves a registered account, this is all
    // that moves, and that account keeps its villages and other devices.
    _db->execute("UPDATE devices SET account = ? WHERE id = ?", {account, session.device});
    _db->execute("UPDATE aliases SET account = ? WHERE alias = ?", {account, session.device});
    if (!loginOf(guest)) {
        // In these statements ?1 is the account and ?2 the guest, and their order matters.
        // Messages between the two would end up sent to oneself and are deleted once both ends
        // have moved. If both were related to the same player, the guest's row cannot move and is
        // skipped, so the DELETE after it clears what is left, along with a relation of the
        // account to itself. The session count is added while the guest's row still exists, and
        // that row goes last.
        for (const char* statement : {
                 "UPDATE aliases SET account = ?1 WHERE account = ?2",
                 "UPDATE devices SET account = ?1 WHERE account = ?2",
                 "UPDATE villages SET account = ?1 WHERE account = ?2",
                 "UPDATE sns SET account = ?1 WHERE account = ?2",
                 "UPDATE orders SET account = ?1 WHERE account = ?2",
                 "UPDATE messages SET sender = ?1 WHERE sender = ?2",
                 "UPDATE messages SET receiver = ?1 WHERE receiver = ?2",
                 "DELETE FROM messages WHERE sender = receiver AND sender IN (?1, ?2)",
                 "UPDATE OR IGNORE relations SET account = ?1 WHERE account = ?2",
                 "UPDATE OR IGNORE relations SET other = ?1 WHERE other = ?2",
                 "DELETE FROM relations WHERE account = ?2 OR other = ?2 OR (account = ?1 AND other = ?1)",
                 R"(INSERT OR IGNORE INTO collected_tiers (account, tier)
                    SELECT ?1, tier FROM collected_tiers WHERE account = ?2)",
                 "DELETE FROM collected_tiers WHERE account = ?2",
                 R"(UPDATE accounts SET session_count = session_count +
                    (SELECT session_count FROM accounts WHERE id = ?2) WHERE id = ?1)",
                 "UPDATE accounts SET current_village = NULL WHERE id = ?2",
                 "DELETE FROM accounts WHERE id = ?2",
             })
            _db->execute(statement, {account, guest});
    }
    // The village in play goes on being played, and stands first among the account's.
    if (_db->scalar("SELECT 1 FROM villages WHERE id = ? AND account = ?", {session.village, account}))
        _db->execute("UPDATE accounts SET current_village = ? WHERE id = ?", {session.village, account});
    // The session's village is left as it was. After a guest's merge it belongs to the new
    // account; after leaving a registered account it still belongs to that one, which is why
    // ownership is tested before it is made current.
    session.account = account;
    session.identity = identityOf(account);
}

// Clears only the state: the village keeps its row, id and sample, and loadVillage then gives the
// sample. A later saveVillage fills the state again, so this has to come after the last save.
void Accounts::forgetVillage(const std::string& village) {
    _db->execute("UPDATE villages SET state = NULL WHERE id = ?", {village});
}

} // namespace zanderly::sandbox
