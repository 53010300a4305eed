#pragma once

#include "sandbox/server/Accounts.h"

namespace zanderly::sandbox {

/// The pairs of "message_counter": each kind of message and how many of it wait for the account.
Value inboxCounters(Accounts& accounts, std::int64_t account, double now);

/// Makes the sample players of the settings, or brings them up to date with them.
void keepSamplePlayers(Accounts& accounts, const Value& settings);
/// The invitations that sample players send to a player who has just arrived; one of them has already expired.
void welcomeWithInvitations(Accounts& accounts, const Value& settings, std::int64_t account, double now);
/// The sample players whom a player of that sample village has invited before, and who have accepted: they are
/// friends from the start, each with a notice of the acceptance in the player's inbox.
void welcomeWithAcceptances(Accounts& accounts, const Value& settings, std::string_view village, std::int64_t account,
                            double now);

} // namespace zanderly::sandbox
