#include "sandbox/server/Tokens.h"

#include "sandbox/server/Database.h"
#include "sandbox/server/Secrets.h"

#include <cmath>

namespace zanderly::sandbox {
namespace {

std::int64_t whole(double seconds) {
    return static_cast<std::int64_t>(std::floor(seconds));
}

} // namespace

std::string Tokens::issue(const std::string& address, const std::string& purpose, const std::string& requester,
                          double lifeSeconds) {
    std::string token = secrets::newToken();
    _db.execute("UPDATE tokens SET used = 1 WHERE address = ? AND purpose = ? AND requester = ?",
                {address, purpose, requester});
    _db.execute("INSERT INTO tokens (address, purpose, requester, digest, issued, expires) VALUES (?, ?, ?, ?, ?, ?)",
                {address, purpose, requester, secrets::seal(token, secrets::kRandomRounds), whole(_now),
                 whole(_now + lifeSeconds)});
    return token;
}

bool Tokens::spend(const std::string& address, const std::string& purpose, const std::string& requester,
                   std::string_view token) {
    std::int64_t id = 0;
    std::string sealed;
    _db.forEach("SELECT id, digest FROM tokens WHERE address = ? AND purpose = ? AND requester = ? AND used = 0 "
                "AND misses < ? AND expires > ? ORDER BY id DESC LIMIT 1",
                {address, purpose, requester, std::int64_t{kMostMisses}, whole(_now)}, [&](Statement& row) {
                    id = row.integer(0);
                    sealed = row.text(1);
                });
    if (id == 0) {
        secrets::matchNothing(token, secrets::kRandomRounds);
        return false;
    }
    if (!secrets::matches(sealed, token)) {
        _db.execute("UPDATE tokens SET misses = misses + 1 WHERE id = ?", {id});
        return false;
    }
    _db.execute("UPDATE tokens SET used = 1 WHERE id = ?", {id});
    return true;
}

bool Tokens::issuedWithin(const std::string& address, const std::string& purpose, double seconds) {
    return _db
        .scalar("SELECT 1 FROM tokens WHERE address = ? AND purpose = ? AND issued > ?",
                {address, purpose, whole(_now - seconds)})
        .has_value();
}

} // namespace zanderly::sandbox
