#pragma once

#include <cstdint>
#include <string>

namespace zanderly::monkey {

/// How a game is played and killed again and again over the same files.
struct KillPlan {
    std::uint32_t seed = 1;
    std::string village = "grown";
    int kills = 50;
    /// Each kill falls at a random moment within this many real seconds of the start.
    double within = 10;
};

/// Plays in a child process, kills it without warning, and starts it again over its files: each start must succeed
/// and bring back the village as last saved, and every message heard more than a second of play before a kill must
/// have been saved. Answers the exit status, having printed what went wrong.
int playAndKill(const KillPlan& plan);

} // namespace zanderly::monkey
