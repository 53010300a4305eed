#pragma once

#include <filesystem>
#include <string>

namespace zanderly::link {

/// The key that a server on this machine asks of the game with every request, so that no other program is taken for
/// the game. The server keeps it in "server/key" of its storage folder; the game looks there in its own, or in the file
/// that it was given.
namespace ServerKey {

/// Where the game looks by default.
std::filesystem::path defaultFile();
/// The file that the game takes its key from: the one that it was given, else the default.
std::filesystem::path file();

/// Whether the file holds a key.
bool found();

/// Presents the key with every request to the game server. A key found by default goes only to a server on this
/// machine; one that the game was given goes to the server that it was given too. Throws if the file that the game was
/// given cannot be read or holds no key.
void present();

} // namespace ServerKey
} // namespace zanderly::link
