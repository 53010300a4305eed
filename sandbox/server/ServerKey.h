#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zanderly::sandbox {

/// The secret that every request to the local server must carry. Any program on the machine, and any page that the
/// player opens, can reach the server's port; only programs of the player's own user can read the folder that the key
/// lies in, and only the player's game is pointed at it.
class ServerKey {
public:
    /// The file's name in the server's storage folder.
    static constexpr std::string_view kFileName = "key";
    /// How a request carries the key: "Authorization: Bearer " and the key. A client does not send that header on
    /// to a redirect elsewhere.
    static constexpr std::string_view kScheme = "Bearer ";

    /// Reads the key from the folder, or writes a new one there at the first start, or where the file is not the
    /// folder's user's alone. The folder becomes readable to its user alone.
    explicit ServerKey(const std::filesystem::path& folder);

    /// 64 hexadecimal digits: 256 bits.
    const std::string& text() const { return _text; }
    const std::filesystem::path& file() const { return _file; }
    /// Whether the value of an Authorization header carries the key. It takes as long wherever the two differ.
    bool admits(std::string_view authorization) const;

private:
    std::filesystem::path _file;
    std::string _text;
};

} // namespace zanderly::sandbox
