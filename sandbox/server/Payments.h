#pragma once

#include "sandbox/server/Routes.h"

namespace zanderly::sandbox {

/// The "public_key" reply that carries the store's key to a player, enciphered as the client expects it.
std::string storeKeyLine(const std::string& playerId, const Value& settings);

} // namespace zanderly::sandbox
