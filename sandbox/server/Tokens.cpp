#include "sandbox/server/Tokens.h"

#include "sandbox/server/Database.h"
#include "sandbox/server/Secrets.h"

#include <cmath>

namespace zanderly::sandbox {

std::string Tokens::issue(const std::string& address, const std::string& purpose, double lifeSeconds) {
    std::string token = secrets::newToken();
    _db.execute("UPDATE tokens SET used = 1 WHERE address = ? AND purpose = ?", {address, purpose});
    _db.execute("INSERT INTO tokens (address, purpose, digest, expires) VALUES (?, ?, ?, ?)",
                {address, purpose, secrets::seal(token, secrets::kRandomRounds),
                 static_cast<std::int64_t>(std::floor(_now + lifeSeconds))});
    return token;
}

bool Tokens::spend(const std::string& address, const std::string& purpose, std::string_view token) {
    std::int64_t id = 0;
    std::string sealed;
    _db.forEach("SELECT id, digest FROM tokens WHERE address = ? AND purpose = ? AND used = 0 AND misses < ? "
                "AND expires > ? ORDER BY id DESC LIMIT 1",
                {address, purpose, std::int64_t{kMostMisses}, static_cast<std::int64_t>(std::floor(_now))},
                [&](Statement& row) {
                    id = row.integer(0);
                    sealed = row.text(1);
                });
    if (id == 0)
        return false;
    if (!secrets::matches(sealed, token)) {
        _db.execute("UPDATE tokens SET misses = misses + 1 WHERE id = ?", {id});
        return false;
    }
    _db.execute("UPDATE tokens SET used = 1 WHERE id = ?", {id});
    return true;
}

} // namespace zanderly::sandbox
