#pragma once

#include <string>

namespace zanderly::sandbox {

class Database;

/// Single-use codes bound to an address, a purpose and the device that asked for them, such as those that mails carry.
/// Only a sealed copy is kept; a code expires, and a few wrong guesses void it.
class Tokens {
public:
    /// How many wrong codes a live code survives.
    static constexpr int kMostMisses = 5;

    /// `now` is in seconds since 1970.
    Tokens(Database& db, double now) : _db(db), _now(now) {}

    /// A new code for the device, which voids every earlier one that it was given for the same address and purpose.
    /// Codes that others asked for stay as they are, so that nobody can void the player's own.
    std::string issue(const std::string& address, const std::string& purpose, const std::string& requester,
                      double lifeSeconds);
    /// Spends the code if it is the live one of that device for that address and purpose; a code in the hands of
    /// another device is worth nothing. Any other counts as a miss. Takes as long whether or not there is a live code.
    bool spend(const std::string& address, const std::string& purpose, const std::string& requester,
               std::string_view token);
    /// Whether a code of that purpose was issued for the address less than that long ago.
    bool issuedWithin(const std::string& address, const std::string& purpose, double seconds);

private:
    Database& _db;
    double _now;
};

} // namespace zanderly::sandbox
