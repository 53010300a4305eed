#pragma once

#include "sandbox/server/Accounts.h"

namespace zanderly::sandbox {

/// The player's own identity record, as "set_identity" and the logins carry it.
Value ownIdentity(Accounts& accounts, const Session& session);
/// What another player may learn of an account: its ids, villages and the properties asked for among the public ones.
Value publicIdentity(Accounts& accounts, std::int64_t account, const Value& wanted);

} // namespace zanderly::sandbox
