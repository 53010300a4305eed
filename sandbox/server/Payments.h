#pragma once

#include "sandbox/server/Routes.h"

namespace zanderly::sandbox {

/// The "public_key" reply that carries the store's key to a player, enciphered as the client expects it.
std::string storeKeyLine(const std::string& playerId, const Value& settings);

/// Answers "purchased". A store item's receipt must be signed by the store's key, for the product that the item sells
/// and for this player: "payment_succeeded" then, otherwise "payment_failed". A purchase in game currency carries no
/// receipt and gets no answer.
void answerPurchase(Exchange& exchange);

} // namespace zanderly::sandbox
