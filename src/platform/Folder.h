#pragma once

#include "base/Bytes.h"

#include <filesystem>
#include <stdexcept>

namespace zanderly::platform {

/// A file could not be read or written, or a path tried to leave its folder.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The files below one root, named by relative paths that cannot leave it. Failures throw `FileError`. A plain value:
/// a worker may use a copy.
class Folder {
public:
    enum class Access { ReadOnly, Writable };

    explicit Folder(const std::filesystem::path& root, Access access = Access::Writable);

    /// Whether a relative path, taken from any root, stays below it: no root of its own, no way up out of it, no NUL.
    static bool staysInside(std::string_view path);

    const std::filesystem::path& root() const { return _root; }
    /// The full path, for libraries and extensions that open files themselves.
    std::filesystem::path nativePath(std::string_view path) const;
    /// Whether a full path lies below the root.
    bool contains(const std::filesystem::path& nativePath) const;
    /// The way from the root to a full path. For one outside, it is a path that the other operations refuse.
    std::string relativePath(const std::filesystem::path& nativePath) const {
        return nativePath.lexically_normal().lexically_relative(_root).string();
    }

    /// Whether there is such a file. False, too, for a path that leaves the root.
    bool exists(std::string_view path) const;
    /// Whether the root itself is a folder that exists.
    bool isThere() const;
    std::uint64_t sizeOf(std::string_view path) const;
    /// The names in a subfolder, sorted; none if it is missing.
    std::vector<std::string> list(std::string_view path = {}) const;
    std::uint64_t freeSpace() const;

    Bytes read(std::string_view path) const;
    /// As UTF-8, without a byte order mark.
    std::string readText(std::string_view path) const;

    // These make the folders that they need. New files can be read by their owner only.

    /// Replaces the file atomically: a crash leaves the old content or the new.
    void write(std::string_view path, ByteView bytes) const;
    void writeText(std::string_view path, std::string_view text) const { write(path, asBytes(text)); }
    void append(std::string_view path, ByteView bytes) const;
    /// Replaces what is at the destination.
    void move(std::string_view from, std::string_view to) const;
    void createFolder(std::string_view path) const;
    /// Answers whether there was such a file.
    bool remove(std::string_view path) const;
    /// Removes the drafts that `write` left in a subfolder when its process was killed before it replaced the file.
    /// Only for the one process that writes there. Answers how many it removed.
    int removeLeftDrafts(std::string_view path = {}) const;

private:
    std::filesystem::path writablePath(std::string_view path) const;
    std::filesystem::path preparedPath(std::string_view path) const;

    std::filesystem::path _root;
    Access _access;
};

} // namespace zanderly::platform
