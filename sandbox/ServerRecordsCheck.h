#pragma once

#include <filesystem>
#include <string>

namespace zanderly::sandbox {

/// Sees whether the local server has lost its records while the client of the same storage folder still holds its
/// credentials. The server then starts empty, and takes the client's login for a new player's: the player must hear
/// that the village they played is gone, rather than find a new one without a word.
class ServerRecordsCheck {
public:
    /// Looks, before the server opens its records in the storage folder's "server".
    explicit ServerRecordsCheck(const std::filesystem::path& storage);

    /// Says it on the terminal and on the screen; nothing if the records are there or the client is new. Call it once
    /// the game has been launched.
    void tell() const;

private:
    std::string _lost;
};

} // namespace zanderly::sandbox
