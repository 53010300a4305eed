#pragma once

#include <cstdint>
#include <string>

namespace zanderly::monkey {

/// How a game is played and killed again and again over the same files.
struct KillPlan {
    std::uint32_t seed = 1;
    std::string village = "grown";
    int kills = 50;
    /// A new player, on new files, after so many kills: the tutorial and the registration come again.
    int perPlayer = 20;
    /// Each kill falls at a random moment within this many real seconds of the start.
    double within = 10;
};

/// Plays in a child process, with purchases, a registration and the tutorial under way, kills it without warning, and
/// starts it again over its files. Each start must succeed and bring back the village as last saved, and every message
/// heard and purchase delivered more than a second of play before a kill must have been saved. No purchase is
/// delivered twice, none that the store consumed a second before a kill is lost, and the last start delivers whatever
/// is still paid for. The server's database passes its integrity check after each kill and keeps the registration,
/// and the tutorial takes up each chain where the server says it stood, having lost no step of a second before.
/// Answers the exit status, having printed what went wrong.
int playAndKill(const KillPlan& plan);

} // namespace zanderly::monkey
