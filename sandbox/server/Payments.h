#pragma once

#include "sandbox/server/Routes.h"

namespace zanderly::sandbox {

/// The "public_key" reply that carries the store's key to a player, enciphered as the client expects it.
std::string storeKeyLine(const std::string& playerId, const Value& settings);

/// Starts the chain of every paid order whose chain waits to be written, once the order's transaction has committed;
/// also at the server's start, for an order whose process ended before its chain was written. A chain of the type that
/// runs stays, so that none starts twice.
void startPaidChains(Accounts& accounts, DailyChains& chains);

} // namespace zanderly::sandbox
