/*
 * Holds one random key, kept in a file between starts, and compares requests with it. The
 * constructor closes the folder to others, then reads the key, and writes a new one if the reading
 * gives nothing, whatever the reason. From then on `admits` uses the text in memory and does not
 * go back to the file.
 */
#include "sandbox/server/ServerKey.h"

#include "base/Crypto.h"
#include "base/Text.h"

#include <openssl/crypto.h>

#include <array>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zanderly::sandbox {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kKeyDigits = 2 * kKeyBytes;

/// The key in the file, if the file is the folder's user's alone and holds one.
std::string readKey(const std::filesystem::path& file) {
    // A symbolic link in the file's place is refused. The checks below ask the open descriptor,
    // not the path, so the file checked is the file read.
    const int opened = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (opened < 0)
        return {};
    struct stat status {};
    // Two bytes more than the digits: one for the line's end, one to reveal a longer file. A good
    // file reads as 65 bytes and leaves 64, while one of 66 or more leaves at least 65 and is
    // refused.
    std::array<char, kKeyDigits + 2> read{};
    ssize_t length = 0;
    if (::fstat(opened, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
        (status.st_mode & (S_IRWXG | S_IRWXO)) == 0)
        length = ::read(opened, read.data(), read.size());
    ::close(opened);
    std::string_view key(read.data(), static_cast<std::size_t>(std::max<ssize_t>(length, 0)));
    if (key.ends_with('\n'))
        key.remove_suffix(1);
    return key.size() == kKeyDigits && key.find_first_not_of("0123456789abcdef") == std::string_view::npos
               ? std::string(key)
               : std::string();
}

void writeKey(const std::filesystem::path& file, const std::string& key) {
    const std::filesystem::path made = file.string() + ".new";
    ::unlink(made.c_str());
    const int opened = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const std::string line = key + "\n";
    // The line is complete and synced under another name before the rename, so a failure on the
    // way leaves no half-written key in `file`. The mode is set again because the umask may have
    // taken bits from the one given to `open`.
    const bool written = opened >= 0 && ::fchmod(opened, S_IRUSR | S_IWUSR) == 0 &&
                         ::write(opened, line.data(), line.size()) == static_cast<ssize_t>(line.size()) &&
                         ::fsync(opened) == 0;
    if (opened >= 0)
        ::close(opened);
    if (!written || ::rename(made.c_str(), file.c_str()) != 0) {
        ::unlink(made.c_str());
        throw std::runtime_error(text::format("The local server cannot write its key to {}", file.string()));
    }
}

} // namespace

ServerKey::ServerKey(const std::filesystem::path& folder) : _file(folder / kFileName) {
    std::error_code failed;
    // The error is not looked at: if the folder could not be made, `chmod` fails and throws.
    std::filesystem::create_directories(folder, failed);
    if (::chmod(folder.c_str(), S_IRWXU) != 0)
        throw std::runtime_error(
            text::format("The local server cannot keep its folder {} to its user alone", folder.string()));
    _text = readKey(_file);
    if (_text.empty()) {
        _text = crypto::toHex(crypto::strongRandom(kKeyBytes));
        writeKey(_file, _text);
    }
}

bool ServerKey::admits(std::string_view authorization) const {
    if (!authorization.starts_with(kScheme))
        return false;
    authorization.remove_prefix(kScheme.size());
    // Only the length may show: every key has the same.
    return authorization.size() == _text.size() && CRYPTO_memcmp(authorization.data(), _text.data(), _text.size()) == 0;
}

} // namespace zanderly::sandbox
