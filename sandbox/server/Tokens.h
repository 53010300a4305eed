#pragma once

#include <string>

namespace zanderly::sandbox {

class Database;

/// Single-use codes bound to an address and a purpose, such as those that mails carry. Only a sealed copy is kept; a
/// code expires, and a few wrong guesses void it.
class Tokens {
public:
    /// How many wrong codes a live code survives.
    static constexpr int kMostMisses = 5;

    /// `now` is in seconds since 1970.
    Tokens(Database& db, double now) : _db(db), _now(now) {}

    /// A new code, which voids every earlier one for the same address and purpose.
    std::string issue(const std::string& address, const std::string& purpose, double lifeSeconds);
    /// Spends the code if it is the live one for that address and purpose. Any other counts as a miss.
    bool spend(const std::string& address, const std::string& purpose, std::string_view token);

private:
    Database& _db;
    double _now;
};

} // namespace zanderly::sandbox
