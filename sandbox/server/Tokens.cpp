/*
 * Each method is a short run of SQL on two tables: `tokens` holds the sealed codes, `token_asks`
 * the devices that may spend them and their misses. `issue` records the ask first, then stores a
 * code and voids what it replaces; `spend` checks the ask, compares the codes and clears both
 * tables for the pair. The object's one `_now` serves all of these comparisons, so the calls on
 * one object see the same moment.
 */
#include "sandbox/server/Tokens.h"

#include "sandbox/server/Database.h"
#include "sandbox/server/Secrets.h"

#include <array>
#include <cmath>

namespace zanderly::sandbox {
namespace {

// Times are stored and compared in whole seconds. A code issued at 1000.7 for 600 seconds expires
// at 1600: at 1599.9 the test 1600 > 1599 holds, at 1600.0 it no longer does.
std::int64_t whole(double seconds) {
    return static_cast<std::int64_t>(std::floor(seconds));
}

} // namespace

std::string Tokens::issue(const std::string& address, const std::string& purpose, const std::string& requester,
                          double lifeSeconds) {
    std::string token = secrets::newToken();
    // The device's row must exist before its misses can be set to 0 below.
    ask(address, purpose, requester, lifeSeconds);
    // A code of its own gives the device its tries afresh.
    _db.execute("UPDATE token_asks SET misses = 0 WHERE address = ? AND purpose = ? AND requester = ?",
                {address, purpose, requester});
    // The device's own earlier code gives way to the new one, unless another device asks too: that code served it, and
    // it may be the one in its hands.
    _db.execute("UPDATE tokens SET used = 1 WHERE address = ?1 AND purpose = ?2 AND requester = ?3 AND NOT EXISTS "
                "(SELECT 1 FROM token_asks WHERE address = ?1 AND purpose = ?2 AND requester != ?3 AND expires > ?4)",
                {address, purpose, requester, whole(_now)});
    // Stored after the device's earlier codes are voided, since that update would void this one
    // too.
    _db.execute("INSERT INTO tokens (address, purpose, requester, digest, issued, expires) VALUES (?, ?, ?, ?, ?, ?)",
                {address, purpose, requester, secrets::seal(token, secrets::kRandomRounds), whole(_now),
                 whole(_now + lifeSeconds)});
    // Run after the insert, so that the new code counts among those kept: with 4, 5 and 6 unused
    // and 7 just stored, 7, 6 and 5 stay and 4 is voided.
    _db.execute("UPDATE tokens SET used = 1 WHERE address = ?1 AND purpose = ?2 AND id NOT IN "
                "(SELECT id FROM tokens WHERE address = ?1 AND purpose = ?2 AND used = 0 ORDER BY id DESC LIMIT ?3)",
                {address, purpose, std::int64_t{kMostLive}});
    return token;
}

void Tokens::ask(const std::string& address, const std::string& purpose, const std::string& requester,
                 double lifeSeconds) {
    // Asking again keeps the misses of the last ask while it lives, so that asking buys no guesses.
    _db.execute("INSERT INTO token_asks (address, purpose, requester, expires) VALUES (?1, ?2, ?3, ?4) "
                "ON CONFLICT (address, purpose, requester) DO UPDATE SET "
                "misses = CASE WHEN expires > ?5 THEN misses ELSE 0 END, expires = ?4",
                {address, purpose, requester, whole(_now + lifeSeconds), whole(_now)});
}

bool Tokens::spend(const std::string& address, const std::string& purpose, const std::string& requester,
                   std::string_view token) {
    // The fifth miss shuts the device out, since 5 < 5 fails; `issue`, or an ask after this one
    // has expired, lets it in again.
    const bool asked = _db.scalar("SELECT 1 FROM token_asks WHERE address = ? AND purpose = ? AND requester = ? "
                                  "AND expires > ? AND misses < ?",
                                  {address, purpose, requester, whole(_now), std::int64_t{kMostMisses}})
                           .has_value();
    std::array<std::string, kMostLive> live;
    std::size_t count = 0;
    if (asked)
        _db.forEach("SELECT digest FROM tokens WHERE address = ? AND purpose = ? AND used = 0 AND expires > ? "
                    "ORDER BY id DESC LIMIT ?",
                    {address, purpose, whole(_now), std::int64_t{kMostLive}},
                    [&](Statement& row) { live.at(count++) = row.text(0); });
    bool matched = false;
    // Every slot costs one comparison, filled or not, and a match does not end the loop. `matches`
    // stands left of `||` so that it runs even after an earlier slot matched.
    for (std::size_t each = 0; each < live.size(); ++each) {
        if (each < count)
            matched = secrets::matches(live.at(each), token) || matched;
        else
            secrets::matchNothing(token, secrets::kRandomRounds);
    }
    if (!matched) {
        // A device that never asked has no row, so nothing is counted for it.
        _db.execute("UPDATE token_asks SET misses = misses + 1 WHERE address = ? AND purpose = ? AND requester = ?",
                    {address, purpose, requester});
        return false;
    }
    _db.execute("DELETE FROM tokens WHERE address = ? AND purpose = ?", {address, purpose});
    _db.execute("DELETE FROM token_asks WHERE address = ? AND purpose = ?", {address, purpose});
    return true;
}

bool Tokens::hasLive(const std::string& address, const std::string& purpose) {
    return _db
        .scalar("SELECT 1 FROM tokens WHERE address = ? AND purpose = ? AND used = 0 AND expires > ?",
                {address, purpose, whole(_now)})
        .has_value();
}

// Voided and expired codes count too, as voiding merely sets a flag. A spent code takes the rows
// of its pair with it, and the count starts again from 0.
int Tokens::issuedWithin(const std::string& address, const std::string& purpose, double seconds) {
    const std::optional<Field> count =
        _db.scalar("SELECT count(*) FROM tokens WHERE address = ? AND purpose = ? AND issued > ?",
                   {address, purpose, whole(_now - seconds)});
    return count ? static_cast<int>(std::get<std::int64_t>(*count)) : 0;
}

} // namespace zanderly::sandbox
