/*
 * Reads and changes files below one root, and turns failed system calls into `FileError`. A
 * relative path passes through `nativePath`, which refuses one that leaves the root; operations
 * that change something go through `writablePath` first, which also refuses a read-only folder.
 * `write`, `append` and the destination of `move` use `preparedPath`, which makes the parent
 * folders as well. `write` fills a draft beside the file and renames it into place, and
 * `removeLeftDrafts` recognises such drafts by their names.
 */
#include "platform/Folder.h"

#include "base/Text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace zanderly::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// Between a file's name and the six letters that make its draft's unique.
constexpr std::string_view kDraftMark = ".draft-";
constexpr std::size_t kDraftLetters = 6;

// Covers the characters that `mkostemp` may put in place of the six X's.
bool isDraftLetter(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
}

/// A draft of `write` that a process ended before it took the file's place. Older versions named a draft by the file
/// and six letters alone; of those, only one whose file is there and whose letters hold a capital or a digit is taken
/// for one, so that a name such as "notes.backup" is never.
bool isLeftDraft(const fs::path& folder, std::string_view name) {
    // At least one character must stand before the six letters and their separator.
    if (name.size() <= kDraftLetters + 1)
        return false;
    const std::string_view letters = name.substr(name.size() - kDraftLetters);
    if (!std::ranges::all_of(letters, isDraftLetter))
        return false;
    // For "save.json.draft-a1B2c3" this is "save.json.draft-", which ends with the mark and has a
    // file name before it. A bare ".draft-a1B2c3" has no file name and is not taken.
    const std::string_view before = name.substr(0, name.size() - kDraftLetters);
    if (before.size() > kDraftMark.size() && before.ends_with(kDraftMark))
        return true;
    std::error_code ignored;
    // The older form, such as "save.json.a1B2c3", counts only while "save.json" is a regular file
    // in the same folder.
    return before.ends_with('.') &&
           std::ranges::any_of(letters, [](char letter) { return !(letter >= 'a' && letter <= 'z'); }) &&
           fs::is_regular_file(folder / before.substr(0, before.size() - 1), ignored);
}

void check(std::error_code error, std::string_view verb, const fs::path& path) {
    if (error)
        throw FileError(text::format("Cannot {} {}: {}", verb, path.string(), error.message()));
}

// `errno` means something only right after a call that failed, so nothing may come between that
// call and this check.
void checkCall(bool succeeded, std::string_view verb, const fs::path& path) {
    if (!succeeded)
        check({errno, std::generic_category()}, verb, path);
}

/// A file descriptor that closes itself.
class OpenFile {
public:
    // When this throws for a negative descriptor, the destructor does not run, so `close` is
    // called only on a descriptor that was opened.
    OpenFile(int descriptor, fs::path path) : _descriptor(descriptor), _path(std::move(path)) {
        checkCall(descriptor >= 0, "open", _path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(_descriptor); }

    Bytes readAll() const {
        struct stat status {};
        checkCall(::fstat(_descriptor, &status) == 0, "read", _path);
        // Opening a folder for reading succeeds on POSIX systems, so it has to be refused here.
        if (!S_ISREG(status.st_mode))
            throw FileError(text::format("Cannot read {}: it is not a file", _path.string()));
        Bytes bytes(static_cast<std::size_t>(status.st_size));
        std::size_t filled = 0;
        // One `read` may give less than was asked for. The size is the one measured at the start:
        // if the file shrinks meanwhile, the loop ends at a count of 0 and the buffer is cut to
        // what arrived; bytes added meanwhile are not read.
        while (filled < bytes.size()) {
            const ssize_t count = ::read(_descriptor, bytes.data() + filled, bytes.size() - filled);
            if (count == 0)
                break;
            filled += transferred(count, "read");
        }
        bytes.resize(filled);
        return bytes;
    }

    // A short write is continued from where it stopped: if 4096 of 5000 bytes went out, the next
    // round writes the remaining 904.
    void writeAll(ByteView bytes) const {
        while (!bytes.empty())
            bytes = bytes.subspan(transferred(::write(_descriptor, bytes.data(), bytes.size()), "write"));
    }

    void sync() const { checkCall(::fsync(_descriptor) == 0, "write", _path); }

private:
    // An interrupted call counts as 0 bytes, so the loops above simply try again. Other failures
    // throw.
    std::size_t transferred(ssize_t count, std::string_view verb) const {
        checkCall(count >= 0 || errno == EINTR, verb, _path);
        return static_cast<std::size_t>(std::max<ssize_t>(count, 0));
    }

    int _descriptor;
    fs::path _path;
};

} // namespace

// Adding an empty part ends the path with a slash, which `parent_path` then takes off. So
// "/data/saves", "/data/saves/" and "/data/saves/." all give the root "/data/saves", the form that
// `contains` compares with.
Folder::Folder(const fs::path& root, Access access)
    : _root((fs::absolute(root) / "").lexically_normal().parent_path()), _access(access) {}

bool Folder::staysInside(std::string_view path) {
    // Works on the text alone, after "." and ".." are resolved: "a/../b" becomes "b" and stays
    // inside, while "a/../../b" becomes "../b" and does not. An empty path stands for the root
    // itself and is accepted. NUL is refused because the system calls would end the path there.
    const fs::path normal = fs::path(path).lexically_normal();
    return path.find('\0') == std::string_view::npos && !normal.has_root_path() &&
           (normal.empty() || *normal.begin() != "..");
}

fs::path Folder::nativePath(std::string_view path) const {
    if (!staysInside(path))
        throw FileError(text::format("The path \"{}\" leaves its folder", path));
    return (_root / path).lexically_normal();
}

bool Folder::contains(const fs::path& nativePath) const {
    // Compares whole path parts, not characters: for the root "/data/saves", the path
    // "/data/saves2/a" gives "../saves2/a" and is outside. The root itself gives "." and is
    // inside.
    const fs::path relative = nativePath.lexically_normal().lexically_relative(_root);
    return !relative.empty() && staysInside(relative.native());
}

bool Folder::exists(std::string_view path) const {
    std::error_code ignored;
    // `staysInside` has to come first, because `nativePath` throws for a path that leaves the
    // root. Folders answer false.
    return staysInside(path) && fs::is_regular_file(nativePath(path), ignored);
}

bool Folder::isThere() const {
    std::error_code ignored;
    return fs::is_directory(_root, ignored);
}

std::uint64_t Folder::sizeOf(std::string_view path) const {
    std::error_code error;
    const std::uint64_t size = fs::file_size(nativePath(path), error);
    check(error, "measure", nativePath(path));
    return size;
}

std::vector<std::string> Folder::list(std::string_view path) const {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(nativePath(path), ignored))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

std::uint64_t Folder::freeSpace() const {
    // The root itself is only made by the first write.
    std::error_code error;
    fs::path existing = _root;
    // Climbs to the nearest folder that exists, since `space` fails on a missing path. With only
    // "/data" present, "/data/game/saves" is measured at "/data". The climb ends at "/" at the
    // latest.
    while (!fs::exists(existing, error) && existing.has_relative_path())
        existing = existing.parent_path();
    const fs::space_info space = fs::space(existing, error);
    check(error, "measure", existing);
    return space.available;
}

Bytes Folder::read(std::string_view path) const {
    const fs::path file = nativePath(path);
    return OpenFile(::open(file.c_str(), O_RDONLY | O_CLOEXEC), file).readAll();
}

std::string Folder::readText(std::string_view path) const {
    const Bytes bytes = read(path);
    std::string_view content = asText(bytes);
    if (content.starts_with(kByteOrderMark))
        content.remove_prefix(kByteOrderMark.size());
    return text::repairUtf8(content);
}

void Folder::write(std::string_view path, ByteView bytes) const {
    const fs::path file = preparedPath(path);
    // The draft lies in the same folder because `rename` replaces atomically only within one file
    // system. `mkostemp` writes the chosen letters into this string, so it names the real draft
    // from then on.
    std::string draft = file.string() + std::string(kDraftMark) + "XXXXXX";
    const OpenFile opened(::mkostemp(draft.data(), O_CLOEXEC), file);
    try {
        opened.writeAll(bytes);
        // The content must reach the disk before the rename; otherwise a crash could leave the new
        // name on incomplete content.
        opened.sync();
        checkCall(::rename(draft.c_str(), file.c_str()) == 0, "replace", file);
    } catch (const FileError&) {
        ::unlink(draft.c_str());
        throw;
    }
}

void Folder::append(std::string_view path, ByteView bytes) const {
    const fs::path file = preparedPath(path);
    // Writes straight into the file, without a draft, so a failure midway can leave part of the
    // bytes at its end.
    OpenFile(::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR), file).writeAll(bytes);
}

void Folder::move(std::string_view from, std::string_view to) const {
    const fs::path source = writablePath(from);
    std::error_code error;
    // The destination's folders are made before the rename is tried, so they remain even if the
    // move fails.
    fs::rename(source, preparedPath(to), error);
    check(error, "move", source);
}

void Folder::createFolder(std::string_view path) const {
    std::error_code error;
    // For an empty path the full path ends with a slash, and `parent_path` only takes that off:
    // the folder made is the root, not the one above it.
    const fs::path folder = path.empty() ? writablePath(path).parent_path() : writablePath(path);
    fs::create_directories(folder, error);
    if (error == std::errc::file_exists || error == std::errc::not_a_directory)
        throw FileError(text::format("Cannot create the folder {}: a file stands in its way", folder.string()));
    check(error, "create", folder);
}

bool Folder::remove(std::string_view path) const {
    // Comes before the check for the file, so a read-only folder throws even when there is nothing
    // to remove.
    const fs::path file = writablePath(path);
    if (!exists(path))
        return false;
    checkCall(::unlink(file.c_str()) == 0, "delete", file);
    return true;
}

int Folder::removeLeftDrafts(std::string_view path) const {
    const fs::path folder = writablePath(path);
    int removed = 0;
    std::error_code ignored;
    // A folder that cannot be opened gives no entries, and so the answer 0. A draft that cannot be
    // deleted is left out of the count.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored))
        if (entry.is_regular_file(ignored) && isLeftDraft(folder, entry.path().filename().string()) &&
            ::unlink(entry.path().c_str()) == 0)
            ++removed;
    return removed;
}

fs::path Folder::writablePath(std::string_view path) const {
    if (_access == Access::ReadOnly)
        throw FileError(text::format("Cannot change {}: its folder is read-only", path));
    return nativePath(path);
}

fs::path Folder::preparedPath(std::string_view path) const {
    fs::path file = writablePath(path);
    // For "level/one.json" this makes "level"; for "one.json" the parent is empty and the root
    // itself is made. Normalising first keeps "a/../b" from making a folder "a".
    createFolder(fs::path(path).lexically_normal().parent_path().native());
    return file;
}

} // namespace zanderly::platform
