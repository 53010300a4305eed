#pragma once

#include "sandbox/server/Accounts.h"

namespace zanderly::sandbox {

/// The sample players whom a player of that sample village has invited, and who have accepted: they are friends from
/// the start, each with a notice of the acceptance in the player's inbox.
void welcomeWithAcceptances(Accounts& accounts, const Value& settings, std::string_view village, std::int64_t account,
                            double now);

/// The player state with every reward tier that the account has collected among its collected tiers, so that a tier
/// is handed out once even where the state was kept before its collection.
Value withCollectedTiers(Accounts& accounts, std::int64_t account, Value state);

} // namespace zanderly::sandbox
