/*
 * Keeps a miss count and the time of the last miss per key in the database, from which mayGuess,
 * which only reads, derives a wait that missed lengthens and forget ends.
 */
#include "sandbox/server/Guesses.h"

#include "sandbox/server/Database.h"

#include <algorithm>
#include <cmath>

namespace zanderly::sandbox {
namespace {

constexpr std::int64_t kLongestWait = 15 * 60;
constexpr std::int64_t kForgottenAfter = 24 * 3600;

/// One second after the free misses, doubling with each one after.
std::int64_t waitAfter(std::int64_t misses) {
    if (misses < Guesses::kFreeMisses)
        return 0;
    // The cap of 20 keeps the shift within 64 bits. 7 misses give 2 doublings, so 4 seconds; 15
    // give 1024, cut to 900.
    const std::int64_t doublings = std::min<std::int64_t>(misses - Guesses::kFreeMisses, 20);
    return std::min(std::int64_t{1} << doublings, kLongestWait);
}

} // namespace

bool Guesses::mayGuess(const std::vector<std::string>& keys) {
    const auto now = static_cast<std::int64_t>(std::floor(_now));
    bool may = true;
    // A key without a recent row leaves the result true; one key still waiting makes it false.
    for (const std::string& key : keys)
        _db.forEach("SELECT count, last FROM misses WHERE key = ? AND last > ?", {key, now - kForgottenAfter},
                    [&](Statement& row) { may = may && row.integer(1) + waitAfter(row.integer(0)) <= now; });
    return may;
}

void Guesses::missed(const std::vector<std::string>& keys) {
    const auto now = static_cast<std::int64_t>(std::floor(_now));
    // Runs before the inserts, so that a key last missed a day ago starts again at 1 instead of
    // adding to its old count.
    _db.execute("DELETE FROM misses WHERE last <= ?", {now - kForgottenAfter});
    for (const std::string& key : keys)
        _db.execute("INSERT INTO misses (key, count, last) VALUES (?1, 1, ?2) "
                    "ON CONFLICT (key) DO UPDATE SET count = count + 1, last = ?2",
                    {key, now});
}

void Guesses::forget(const std::string& key) {
    _db.execute("DELETE FROM misses WHERE key = ?", {key});
}

} // namespace zanderly::sandbox
