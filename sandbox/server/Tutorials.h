#pragma once

#include "base/Value.h"

#include <map>
#include <string>

namespace zanderly::sandbox {

/// How far the player has come in each chain of the tutorial, as the client reports it step by step (`tutorialRoutes`).
/// The server's count is the one that a start hands back, since the client's snapshot carries the count it started
/// with. Once the game in this process snapshots the village, what it reports waits for the next snapshot and is kept
/// with it: a kill then loses both the play and its steps, and the tutorial never runs ahead of the village it stands
/// on.
namespace Tutorials {

/// The sample village as JSON text, with the properties and counts of a finished tutorial if any are given.
std::string startingVillage(std::string village, const Value& finished);
/// The incoming snapshot, with the stored counts in place of its own, raised by the counts that waited for it.
Value merge(const Value& stored, const Value& incoming, const Value& waiting);
/// The counts as a record of chains.
Value counts(const std::map<std::string, std::int32_t, std::less<>>& steps);
/// The stored state, with its counts raised by those given (that waited for its snapshot, or that the game's own
/// snapshot holds), chain by chain.
void keepWaiting(const Value& stored, const Value& waiting);

} // namespace Tutorials
} // namespace zanderly::sandbox
