#pragma once

#include <string>

namespace zanderly::sandbox {

class Database;

/// Single-use codes for an address and a purpose, such as those that mails carry, and the devices that asked for them.
/// A code serves only a device that asked for a code of its address and purpose while both live, so that a code in the
/// hands of another device is worth nothing; but it serves every such device, so that whoever asks finds a code that
/// works for them in the mails, however often others asked. Only a sealed copy is kept; a code expires, and a device
/// that guesses wrong a few times is served no more.
class Tokens {
public:
    /// How many wrong codes a device may try before it must ask again.
    static constexpr int kMostMisses = 5;
    /// How many codes of an address and purpose live at once: a newer one voids the oldest.
    static constexpr int kMostLive = 3;

    /// `now` is in seconds since 1970.
    Tokens(Database& db, double now) : _db(db), _now(now) {}

    /// A new code, which voids every earlier one that was made for the same device, address and purpose, unless another
    /// device asks for one of them too: that device may hold one of those, so that nobody can void the player's. Past
    /// the most that live at once, the oldest gives way.
    std::string issue(const std::string& address, const std::string& purpose, const std::string& requester,
                      double lifeSeconds);
    /// The device asks without a code being made for it: the live codes serve it, and those made while it asks.
    void ask(const std::string& address, const std::string& purpose, const std::string& requester, double lifeSeconds);
    /// Spends the code if it is live and the device asks for one of its address and purpose; every code of the address
    /// and purpose dies with it. Any other counts as a miss of the device. Takes as long whether or not there is a
    /// live code.
    bool spend(const std::string& address, const std::string& purpose, const std::string& requester,
               std::string_view token);
    /// Whether a code of the address and purpose lives.
    bool hasLive(const std::string& address, const std::string& purpose);
    /// How many codes of a purpose were made for the address less than that long ago.
    int issuedWithin(const std::string& address, const std::string& purpose, double seconds);

private:
    Database& _db;
    double _now;
};

} // namespace zanderly::sandbox
