/*
 * Finds the key for the game server in a file, checks its form and hands it to the network layer
 * as a bearer header for the server's address. A file named in the settings takes the place of the
 * default one and also lifts the limit to this machine. The file is read afresh at each call, as
 * nothing is kept here.
 */
#include "link/session/ServerKey.h"

#include "base/Text.h"
#include "platform/Folder.h"
#include "platform/Storage.h"
#include "platform/net/Network.h"
#include "shell/BuildConfig.h"

#include <algorithm>

namespace zanderly::link::ServerKey {
namespace {

/// A key is 64 digits; a file much larger than that holds none.
constexpr std::uint64_t kLargestFile = 1024;
constexpr std::size_t kKeyDigits = 64;

/// The key in the file, or empty if there is none there.
std::string readKey(const std::filesystem::path& file) {
    std::string key;
    try {
        const platform::Folder folder(file.parent_path(), platform::Folder::Access::ReadOnly);
        const std::string name = file.filename().string();
        // The size is checked before the text is read, so a large file named by mistake is never
        // loaded.
        if (!folder.exists(name) || folder.sizeOf(name) > kLargestFile)
            return {};
        key = text::trim(folder.readText(name));
    } catch (const platform::FileError&) {
        return {};
    }
    // Capital A to F do not count: 64 digits with one capital among them give an empty key, as a
    // missing file does.
    return key.size() == kKeyDigits &&
                   std::ranges::all_of(key, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); })
               ? key
               : std::string();
}

/// Whether the address names this machine, where only the player's own server can listen.
bool isThisMachine(std::string_view address) {
    const std::size_t scheme = address.find("://");
    if (scheme == std::string_view::npos)
        return false;
    const std::string_view host = address.substr(scheme + 3, address.find_first_of("/?#", scheme + 3) - scheme - 3);
    // The colon ends the name, so "localhost.example:80" does not match; a host without a port is
    // compared whole.
    return std::ranges::any_of(std::initializer_list<std::string_view>{"127.0.0.1:", "localhost:", "[::1]:"},
                               [host](std::string_view local) { return host.starts_with(local); }) ||
           host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

} // namespace

std::filesystem::path defaultFile() {
    return platform::storage().nativePath("server/key");
}

std::filesystem::path file() {
    const std::string& given = BuildConfig::settings().serverKeyFile;
    return given.empty() ? defaultFile() : std::filesystem::path(given);
}

bool found() {
    return !readKey(file()).empty();
}

void present() {
    const BuildConfig::Settings& settings = BuildConfig::settings();
    const bool given = !settings.serverKeyFile.empty();
    if (settings.serverAddress.empty() || (!given && !isThisMachine(settings.serverAddress)))
        return;
    const std::string key = readKey(file());
    // A missing default key is no error, since a server may ask for none; a file that was named
    // must hold one.
    if (key.empty()) {
        if (given)
            throw std::runtime_error(std::filesystem::exists(file())
                                         ? text::format("--key: {} holds no server's key", file().string())
                                         : text::format("--key: there is no file {}", file().string()));
        return;
    }
    platform::Network::current().presentTo(settings.serverAddress, {"Authorization", "Bearer " + key});
}

} // namespace zanderly::link::ServerKey
