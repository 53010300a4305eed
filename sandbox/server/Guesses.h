#pragma once

#include <string>
#include <vector>

namespace zanderly::sandbox {

class Database;

/// Slows down whoever guesses passwords: after a few misses of an address, or of a device, each further guess
/// waits longer, up to a quarter of an hour, and a guess made before then is refused unchecked. A day without misses
/// forgets them.
class Guesses {
public:
    /// Misses that cost no wait.
    static constexpr int kFreeMisses = 5;

    /// `now` is in seconds since 1970.
    Guesses(Database& db, double now) : _db(db), _now(now) {}

    static std::string ofAddress(std::string_view address) { return "address:" + std::string(address); }
    static std::string ofDevice(std::string_view device) { return "device:" + std::string(device); }

    /// Whether a guess may be checked now: not while any of the keys is waiting out its misses.
    bool mayGuess(const std::vector<std::string>& keys);
    void missed(const std::vector<std::string>& keys);
    /// The right answer clears the misses of what it answered for.
    void forget(const std::string& key);

private:
    Database& _db;
    double _now;
};

} // namespace zanderly::sandbox
