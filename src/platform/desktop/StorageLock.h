#pragma once

#include <filesystem>

namespace zanderly::platform {

/// Keeps a storage folder to one running game: two games on one folder would each overwrite what the other played. The
/// system releases it with the process, however that ends.
class StorageLock {
public:
    /// Throws, with a line fit for the player, while another process holds the folder.
    explicit StorageLock(const std::filesystem::path& storage);
    ~StorageLock();
    StorageLock(const StorageLock&) = delete;
    StorageLock& operator=(const StorageLock&) = delete;

private:
    int _file = -1;
};

} // namespace zanderly::platform
