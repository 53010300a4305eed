#pragma once

#include "sandbox/server/Accounts.h"

namespace zanderly::sandbox {

/// The player state as its snapshot holds it, with the account's record of collected tiers brought in step with it.
/// The game gives a tier's reward and marks the tier collected in one change of its state, so the snapshot holds both
/// or neither: a tier collected after the last snapshot, whose reward a kill lost, is not collected and the game
/// offers it again.
Value withCollectedTiers(Accounts& accounts, std::int64_t account, Value state);

} // namespace zanderly::sandbox
