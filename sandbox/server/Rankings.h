#pragma once

#include "sandbox/server/Accounts.h"

/// The week's animal ranking as the local server runs it: the sample players as rivals, the player scored from the
/// snapshots, and a prize once a week in which the player took part has ended. It also keeps what only the server
/// records. Its messages are answered by `rankingRoutes`.
namespace zanderly::sandbox::Rankings {

/// The snapshot to store over the stored village: what the server alone keeps is carried over, and a week that has
/// ended is closed, its prize an entry of the village's ledger. `alerts` gets the whole alert tree when that brought
/// the player a result, to push.
Value merge(Accounts& accounts, const Value& stored, const Value& incoming, const std::string& playerId,
            const std::string& villageId, const Value& settings, double now, Value& alerts);

} // namespace zanderly::sandbox::Rankings
