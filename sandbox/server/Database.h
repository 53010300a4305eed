#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zanderly::sandbox {

/// What keeps a database's file from being used, in terms of what its owner can do about it.
enum class StorageFault {
    /// Nothing that a look at the file explains.
    Unknown,
    /// The disk, or the file's allowed size, has no room left.
    Full,
    /// The file is no database, or one with pages cut off or spoilt, or empty.
    Damaged,
    /// The file may be read but not written.
    ReadOnlyFile,
    /// Its folder may not be written, and a database writes its journals beside it.
    ReadOnlyFolder,
    /// Written by a newer version of the program.
    Newer,
    /// A folder or another thing that is no file stands at its path.
    NotAFile,
    /// The file was removed, or its folder, while it was open.
    Removed,
};

/// Below this much room on its disk, a file that cannot be written is taken to have found the disk full.
constexpr std::uintmax_t kLeastRoom = std::uintmax_t{1} << 20;
/// Whether the folder's disk has `kLeastRoom` free; yes where the system cannot tell.
bool hasRoom(const std::filesystem::path& folder);
/// Whether this process may write the file or folder.
bool isWritable(const std::filesystem::path& path);

/// The database refused a statement, or its file cannot be opened.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string& what, bool full = false)
        : std::runtime_error(what), _fault(full ? StorageFault::Full : StorageFault::Unknown) {}
    DatabaseError(const std::string& what, StorageFault fault, std::filesystem::path file)
        : std::runtime_error(what), _fault(fault), _file(std::move(file)) {}

    /// Whether the disk, or the file's allowed size, had no room left.
    bool full() const { return _fault == StorageFault::Full; }
    StorageFault fault() const { return _fault; }
    /// The file, where the error is known to concern it.
    const std::filesystem::path& file() const { return _file; }

private:
    StorageFault _fault;
    std::filesystem::path _file;
};

/// What a parameter or a column holds.
using Field = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

/// One prepared statement. Values only ever go in as bound parameters, so no text can change what a statement does.
class Statement {
public:
    Statement(sqlite3& db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// Parameters are numbered from 1, in the order of the statement's "?".
    Statement& bind(int index, const Field& value);
    Statement& bindAll(const std::vector<Field>& values);
    /// Whether there is a row to read; false once the statement has run to its end.
    bool step();
    /// Makes the statement ready to run again with new parameters.
    void reset();

    bool isNull(int column) const;
    Field field(int column) const;
    std::int64_t integer(int column) const;
    double number(int column) const;
    std::string text(int column) const;

private:
    sqlite3& _db;
    sqlite3_stmt* _statement = nullptr;
};

/// A file of tables that survives a kill at any moment: what was committed stays, and what was not is undone.
/// One connection, for one thread at a time; its owner serialises the callers.
class Database {
public:
    /// `migrations[n]` brings the schema from version n to n + 1; a newer file than the program knows is refused. A
    /// file that cannot serve throws a `DatabaseError` that names it and says why, as a `StorageFault`: an empty file
    /// is a damaged one, since a new database is made whole under another name and only then takes the file's.
    Database(const std::filesystem::path& file, const std::vector<std::string_view>& migrations);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Opens a file for reading alone, for a look from outside the server; nothing if there is none.
    static std::unique_ptr<Database> openToRead(const std::filesystem::path& file);

    /// Statements without parameters, such as a schema.
    void run(std::string_view sql);
    /// Runs a statement once, for its effect.
    void execute(std::string_view sql, const std::vector<Field>& values = {});
    /// The first column of the first row, if there is one.
    std::optional<Field> scalar(std::string_view sql, const std::vector<Field>& values = {});
    /// Calls `row` for each row of the result.
    void forEach(std::string_view sql, const std::vector<Field>& values, const std::function<void(Statement&)>& row);
    /// The rowid of the last insertion.
    std::int64_t lastInsert() const;
    /// Rows that the last statement changed.
    int changes() const;

    /// Runs the work as one transaction, committed at its end or rolled back if it throws. Nested calls join the outer.
    void transaction(const std::function<void()>& work);
    /// Makes the transaction that runs, one that moves money, reach the disk before it is answered: a loss of power
    /// afterwards keeps it. Others may be lost to a power cut, whole, but never to a kill.
    void mustLast() { _lasting = _depth > 0 || _lasting; }
    /// The schema version in the file.
    int version();
    /// Whether the file had been removed, with its folder or alone, and was written back from what the connection held
    /// since the last call. Each write looks first: a removed file would otherwise take every later write with it.
    bool takeWrittenBack() { return std::exchange(_writtenBack, false); }

    /// "ok", or what the check found. The quick one leaves out whether the indexes match their tables.
    std::string integrityCheck(bool quick = false);

private:
    explicit Database(sqlite3* db);
    void open(const std::filesystem::path& file);
    void writeBackIfRemoved();
    void makeAnew(const std::filesystem::path& file, const std::vector<std::string_view>& migrations);
    void prepare(const std::filesystem::path& file, const std::vector<std::string_view>& migrations);

    void commit();

    sqlite3* _db = nullptr;
    int _depth = 0;
    bool _lasting = false;
    std::vector<std::string_view> _migrations;
    /// The file that the connection has open, and which, to tell it from one made anew at its path.
    std::filesystem::path _file;
    std::uint64_t _device = 0;
    std::uint64_t _inode = 0;
    bool _writtenBack = false;
};

} // namespace zanderly::sandbox
