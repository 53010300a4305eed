#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zanderly::sandbox {

/// Sees whether the local server has lost its records while the client of the same storage folder still holds its
/// credentials. The server then starts empty, and takes the client's login for a new player's: the player must hear
/// that the village they played is gone, rather than find a new one without a word.
///
/// It sees the other way round too: the client's preferences gone, copies and all, while the server still keeps the
/// villages of this folder's players. The client then starts as a new guest, and the player must hear where the old
/// village went: an account's comes back with its login, a guest's stays kept but out of reach.
class ServerRecordsCheck {
public:
    /// Looks, before the server opens its records in the storage folder's "server".
    explicit ServerRecordsCheck(const std::filesystem::path& storage);

    /// Says it on the terminal and on the screen; nothing if the records are there or the client is new. Call it once
    /// the game has been launched.
    void tell() const;

private:
    std::string _lost;
    /// The texts to tell in the player's language, by number, and the file they name.
    std::vector<int> _told;
    std::string _database;
};

} // namespace zanderly::sandbox
