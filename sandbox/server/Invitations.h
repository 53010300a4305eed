#pragma once

#include "sandbox/server/Accounts.h"

namespace zanderly::sandbox {

/// The player state with every reward tier that the account has collected among its collected tiers, so that a tier
/// is handed out once even where the state was kept before its collection.
Value withCollectedTiers(Accounts& accounts, std::int64_t account, Value state);

} // namespace zanderly::sandbox
