/*
 * Looks for an asset in up to three places and answers with the first that has it.
 * `AssetFiles::read` checks the path, asks the `Archive` if the pack is in use, and then falls
 * back to the storage and the package. The `Archive` keeps one zip open behind a mutex and
 * compares the file's time and size before each read. An entry that is too large or damaged
 * throws, and does not fall through to the next place.
 */
#include "platform/assets/AssetFiles.h"

#include <zip.h>

#include <mutex>
#include <optional>

namespace zanderly::platform {
namespace {

namespace fs = std::filesystem;

// 256 shifted by 20 bits is 268,435,456 bytes; an entry of just that size still passes.
constexpr zip_uint64_t kLargestEntry = zip_uint64_t{256} << 20;

} // namespace

/// A zip file that may arrive, or be replaced, while the game runs.
class AssetFiles::Archive {
public:
    explicit Archive(fs::path file) : _file(std::move(file)) {}

    /// Nothing if there is no such entry.
    std::optional<Bytes> read(const std::string& path) {
        const std::scoped_lock lock(_mutex);
        openIfChanged();
        zip_stat_t entry;
        if (!_zip || zip_stat(_zip.get(), path.c_str(), 0, &entry) != 0)
            return std::nullopt;
        if (entry.size > kLargestEntry)
            throw FileError("Too large in the asset pack: " + path);

        // Declared after the lock, so that the entry is closed while the mutex is still held.
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_zip.get(), entry.index, 0),
                                                                      zip_fclose);
        Bytes bytes(entry.size);
        std::uint8_t beyond = 0; // Reading past the end is what verifies the checksum.
        if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
            zip_fread(file.get(), &beyond, 1) != 0)
            throw FileError("Damaged in the asset pack: " + path);
        return bytes;
    }

    void close() {
        const std::scoped_lock lock(_mutex);
        _zip.reset();
    }

private:
    void openIfChanged() {
        std::error_code missing;
        const Version version{fs::last_write_time(_file, missing), fs::file_size(_file, missing)};
        // A missing pack closes the old one, and `read` then finds nothing in it. A pack that
        // failed to open leaves `_zip` null, so the next read tries again even if the version is
        // unchanged.
        if (missing)
            _zip.reset();
        else if (!_zip || version != _version)
            _zip.reset(zip_open(_file.c_str(), ZIP_RDONLY, nullptr));
        _version = version;
    }

    using Version = std::pair<fs::file_time_type, std::uintmax_t>;

    const fs::path _file;
    std::mutex _mutex;
    // Discarding closes the zip without writing anything back.
    std::unique_ptr<zip_t, decltype(&zip_discard)> _zip{nullptr, zip_discard};
    Version _version;
};

AssetFiles::AssetFiles(Folder storage, Folder package, Pack pack)
    : _storage(std::move(storage)), _package(std::move(package)),
      _pack(pack == Pack::Read ? std::make_shared<Archive>(_storage.nativePath(kPackName)) : nullptr) {}

Bytes AssetFiles::read(const std::string& path) const {
    if (!Folder::staysInside(path))
        throw FileError("Not a path among the assets: " + path);
    if (std::optional<Bytes> packed = _pack ? _pack->read(path) : std::nullopt)
        return std::move(*packed);
    const std::string unpacked = std::string(kUnpackedFolder) + path;
    return _storage.exists(unpacked) ? _storage.read(unpacked) : _package.read(path);
}

void AssetFiles::closePack() const {
    if (_pack)
        _pack->close();
}

} // namespace zanderly::platform
