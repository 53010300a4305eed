/*
 * Seeds the database with one account, its alias and its villages, as the settings describe them.
 * Each insert passes over a row that is already there, so a repeated run adds what is missing and
 * leaves the rest as it stands. The account goes in first, because the alias and the villages
 * refer to its id.
 */
#include "sandbox/server/SampleAccount.h"

#include "base/Json.h"
#include "sandbox/server/Database.h"

namespace zanderly::sandbox {

namespace {
constexpr std::string_view kIdentity = "sample_account";
} // namespace

void keepSampleAccount(Accounts& accounts, const Value& settings) {
    const Value sample = settings["sample_account"];
    const std::string login = sample["login"].textOr();
    const std::string secret = sample["secret"].textOr();
    if (login.empty() || secret.empty())
        return;
    Database& db = accounts.database();
    const Value properties = Value::record({{"name", sample["name"].textOr(login)}});
    // A player may have taken the address meanwhile; the account then stays as it is.
    db.execute("INSERT OR IGNORE INTO accounts (identity, login, secret, properties, created) VALUES (?, ?, ?, ?, 0)",
               {std::string(kIdentity), login, secret, json::encode(properties)});
    // Asks for identity and login together: where a player holds the login, or the sample account
    // was made under another one, no row matches and neither alias nor villages are added.
    const std::optional<Field> account =
        db.scalar("SELECT id FROM accounts WHERE identity = ? AND login = ?", {std::string(kIdentity), login});
    if (!account)
        return;
    db.execute("INSERT OR IGNORE INTO aliases (alias, account) VALUES (?, ?)", {std::string(kIdentity), *account});
    for (const Value village : sample["villages"].items()) {
        const std::string id = village["id"].textOr();
        if (id.empty())
            continue;
        const std::int64_t registered = village["registered"].wholeOrZero();
        // Ids are unique across all accounts, so an id already in use stays with its village.
        db.execute("INSERT OR IGNORE INTO villages (id, account, sample, registration_device, registration_time, "
                   "last_action_time, level) VALUES (?, ?, 'sample', ?, ?, ?, ?)",
                   {id, *account, village["device"].textOr(), registered, registered,
                    std::int64_t{village["level"].orElse(1).wholeOrZero()}});
    }
}

} // namespace zanderly::sandbox
