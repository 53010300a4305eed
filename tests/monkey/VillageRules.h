#pragma once

#include "base/Value.h"

#include <string>
#include <vector>

namespace zanderly::monkey {

/// What is wrong with the running village: a negative balance, or two objects on one tile.
std::vector<std::string> brokenRules();

/// What stands where and what the player owns in a player state, in sorted lines. A restart must not change it.
std::vector<std::string> census(const Value& playerState);
/// Whether a player state's properties hold the experience of the next level, as a snapshot does while the drop that
/// brings it waits to be picked up: the level is then reached as the game starts again, with its rewards.
bool levelWaitsForPickup(const Value& properties);
/// Whether a line of the census says what the player owns, rather than what stands where.
bool isPropertyLine(const std::string& line);

} // namespace zanderly::monkey
