#include "platform/desktop/StorageLock.h"

#include "base/Text.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zanderly::platform {
namespace {

constexpr const char* kLockName = ".lock";

} // namespace

StorageLock::StorageLock(const std::filesystem::path& storage) {
    std::filesystem::create_directories(storage);
    const std::filesystem::path file = storage / kLockName;
    _file = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_file < 0)
        throw std::runtime_error(text::format("Cannot open {}: {}", file.string(), std::strerror(errno)));
    if (::flock(_file, LOCK_EX | LOCK_NB) == 0)
        return;
    const int error = errno;
    ::close(_file);
    if (error == EWOULDBLOCK)
        throw std::runtime_error(text::format(
            "The storage folder {} is in use by another game. End that one, or start with --storage and another folder",
            storage.string()));
    throw std::runtime_error(text::format("Cannot lock {}: {}", file.string(), std::strerror(error)));
}

StorageLock::~StorageLock() {
    ::close(_file);
}

} // namespace zanderly::platform
