/*
 * Wraps one SQLite connection so that a caller's writes either commit whole or leave no trace, and
 * turns refusals into `DatabaseError`. The constructor makes a missing file through `makeAnew`,
 * then runs `open`, the version test, `prepare` and a quick check, in that order. Writes go
 * through `execute` or `transaction`, which at depth 0 first call `writeBackIfRemoved`; that may
 * replace `_db`, so a `Statement` is made only after it. `_depth` joins nested transactions to the
 * outermost, and `_lasting` carries the wish for a synced commit to `commit`.
 */
#include "sandbox/server/Database.h"

#include "base/Text.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zanderly::sandbox {
namespace {

namespace fs = std::filesystem;

/// Long enough for a reader in another process to finish; the server itself never waits for itself.
constexpr int kBusyMillis = 5000;
/// What the library's answer says of the file, where it says anything.
StorageFault faultOfCode(int code) {
    // The low byte is the primary result code, and extended codes add detail above it: 1032 & 0xff
    // is 8, SQLITE_READONLY, so a detailed code lands in the same case as the plain one.
    switch (code & 0xff) {
    case SQLITE_FULL: return StorageFault::Full;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return StorageFault::Damaged;
    case SQLITE_READONLY: return StorageFault::ReadOnlyFile;
    default: return StorageFault::Unknown;
    }
}

// Leaves the file's path empty. The constructor relies on that to tell a plain statement error,
// which it still has to explain, from one that `failOpening` already worded.
[[noreturn]] void fail(sqlite3* db, std::string_view doing) {
    const StorageFault fault = db ? faultOfCode(sqlite3_errcode(db)) : StorageFault::Unknown;
    throw DatabaseError(text::format("The server's database failed to {}: {}", doing, db ? sqlite3_errmsg(db) : "?"),
                        fault, fs::path());
}

/// Why a file could not be opened or made ready, from the file itself where the library's answer does not say.
StorageFault faultOfFile(const fs::path& file, StorageFault said) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // This comes before the library's word, because SQLite's answer for a folder in the file's
    // place does not say that it is one.
    if (fs::exists(status) && !fs::is_regular_file(status))
        return StorageFault::NotAFile;
    // These two come from the library's own reading or writing, so the guesses from the folder
    // below must not override them.
    if (said == StorageFault::Damaged || said == StorageFault::Full)
        return said;
    if (!hasRoom(file.parent_path()))
        return StorageFault::Full;
    if (!isWritable(file.parent_path()))
        return StorageFault::ReadOnlyFolder;
    // `isWritable` also answers false for a missing path, hence the test that the file exists: a
    // file that is not there is not called read-only.
    if (said == StorageFault::ReadOnlyFile || (fs::exists(status) && !isWritable(file)))
        return StorageFault::ReadOnlyFile;
    return said;
}

[[noreturn]] void failOpening(const fs::path& file, StorageFault fault, std::string_view reason) {
    throw DatabaseError(text::format("The server's database {} cannot be opened: {}", file.string(), reason), fault,
                        file);
}

// The empty suffix removes the file itself. A name that is not there is no error to `fs::remove`,
// so it may be called before anything was made.
void removeWithJournals(const fs::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        fs::remove(file.string() + suffix, ignored);
}

void check(sqlite3* db, int result, std::string_view doing) {
    if (result != SQLITE_OK)
        fail(db, doing);
}

} // namespace

bool isWritable(const fs::path& path) {
    // `access` judges by the real user of the process, and fails for a path that does not exist.
    return ::access(path.c_str(), W_OK) == 0;
}

bool hasRoom(const fs::path& folder) {
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    // The bound is included: with 1048576 bytes available there is room, with 1048575 there is
    // none.
    return error || space.available >= kLeastRoom;
}

Statement::Statement(sqlite3& db, std::string_view sql) : _db(db) {
    check(&_db, sqlite3_prepare_v2(&_db, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr),
          "prepare a statement");
}

Statement::~Statement() {
    sqlite3_finalize(_statement);
}

Statement& Statement::bind(int index, const Field& value) {
    int result = SQLITE_OK;
    if (std::holds_alternative<std::nullptr_t>(value))
        result = sqlite3_bind_null(_statement, index);
    else if (const auto* whole = std::get_if<std::int64_t>(&value))
        result = sqlite3_bind_int64(_statement, index, *whole);
    else if (const auto* number = std::get_if<double>(&value))
        result = sqlite3_bind_double(_statement, index, *number);
    else {
        const std::string& text = std::get<std::string>(value);
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's value need not
        // outlive the call. The length is passed along, so a zero byte inside the text does not
        // end it.
        result = sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    check(&_db, result, "bind a value");
    return *this;
}

Statement& Statement::bindAll(const std::vector<Field>& values) {
    // SQLite would quietly take a parameter left unbound as NULL, so two values for three "?"
    // throw here instead of writing a NULL.
    if (static_cast<int>(values.size()) != sqlite3_bind_parameter_count(_statement))
        throw DatabaseError("A statement was given another number of values than it has parameters");
    for (std::size_t at = 0; at < values.size(); ++at)
        bind(static_cast<int>(at) + 1, values[at]);
    return *this;
}

bool Statement::step() {
    const int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    // Every answer but a row or the end throws, also a lock that another connection held for
    // longer than the busy timeout.
    fail(&_db, "run a statement");
}

void Statement::reset() {
    // The result is passed over because `sqlite3_reset` only repeats the error of the last step,
    // which `step` has already thrown. Resetting keeps the old parameters, so they are cleared
    // separately, or a value not bound again would carry over into the next run.
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(_statement, column) == SQLITE_NULL;
}

Field Statement::field(int column) const {
    // The type is asked before any value is read, since reading a column as another type may
    // convert it. Text and blobs both come back as a string.
    switch (sqlite3_column_type(_statement, column)) {
    case SQLITE_NULL: return nullptr;
    case SQLITE_INTEGER: return integer(column);
    case SQLITE_FLOAT: return number(column);
    default: return text(column);
    }
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(_statement, column);
}

double Statement::number(int column) const {
    return sqlite3_column_double(_statement, column);
}

std::string Statement::text(int column) const {
    // The text is fetched before its length: the fetch may convert the value, and the byte count
    // must be that of the converted form. A NULL column gives an empty string, so `isNull` is
    // needed to tell the two apart.
    const auto* start = sqlite3_column_text(_statement, column);
    const int length = sqlite3_column_bytes(_statement, column);
    return start ? std::string(reinterpret_cast<const char*>(start), static_cast<std::size_t>(length)) : std::string();
}

Database::Database(sqlite3* db) : _db(db) {
    sqlite3_busy_timeout(_db, kBusyMillis);
}

Database::Database(const std::filesystem::path& file, const std::vector<std::string_view>& migrations)
    : _migrations(migrations) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error)
        failOpening(file, faultOfFile(file.parent_path(), StorageFault::Unknown), error.message());
    const fs::file_status status = fs::status(file, error);
    if (fs::exists(status) && !fs::is_regular_file(status))
        failOpening(file, StorageFault::NotAFile, "a folder or another thing that is no file stands in its place");
    if (!fs::exists(status)) {
        makeAnew(file, migrations);
    } else if (fs::file_size(file, error) == 0 && !error) {
        // SQLite would open a file of no bytes as a new database, and the game would start again
        // from nothing without a word.
        failOpening(file, StorageFault::Damaged, "it is empty");
    }
    open(file);
    try {
        // Tested before `prepare`, which sets the journal mode, so that a newer file is refused
        // before that: one at version 5 ends here if four migrations are known.
        if (const int found = version(); found > static_cast<int>(migrations.size()))
            failOpening(
                file, StorageFault::Newer,
                text::format("it is of a newer version ({}) than this one knows ({})", found, migrations.size()));
        prepare(file, migrations);
        // A file cut short or spoilt may open, and fail only at the page that a later request reads.
        if (const std::string found = integrityCheck(true); found != "ok")
            failOpening(file, StorageFault::Damaged, found);
    } catch (const DatabaseError& failed) {
        // A constructor that throws gets no destructor call, so the connection has to be closed
        // here.
        sqlite3_close_v2(std::exchange(_db, nullptr));
        if (!failed.file().empty())
            throw;
        failOpening(file, faultOfFile(file, failed.fault()), failed.what());
    }
}

void Database::open(const std::filesystem::path& file) {
    // It holds addresses and sealed secrets: only its owner reads it, and its journal files take its permissions.
    if (const int made = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR); made >= 0)
        ::close(made);
    // FULLMUTEX has SQLite serialise calls on the connection itself. The file was created just
    // above with its owner's permissions alone; one that already existed keeps those it had.
    const int opened = sqlite3_open_v2(file.c_str(), &_db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (opened != SQLITE_OK) {
        const std::string reason = _db ? sqlite3_errmsg(_db) : "out of memory";
        // A failed open usually still hands back a connection, which must be closed; the reason is
        // copied first because its text belongs to that connection.
        sqlite3_close(std::exchange(_db, nullptr));
        failOpening(file, faultOfFile(file, faultOfCode(opened)), reason);
    }
    _file = file;
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0) {
        _device = status.st_dev;
        _inode = status.st_ino;
    }
}

void Database::writeBackIfRemoved() {
    struct stat status {};
    // Device and inode together name the file itself and not its path, so another file put at the
    // same path counts as a removal too, and the rename below replaces it. An inode of 0 means
    // that `open` never noted a file, as for a connection from `openToRead`, and turns the check
    // off.
    if (_inode == 0 || (::stat(_file.c_str(), &status) == 0 && status.st_dev == _device && status.st_ino == _inode))
        return;
    // The connection still holds the removed file, and so everything that was played: it goes back in its place.
    const auto removed = [this](std::string_view reason) {
        throw DatabaseError(text::format("The server's database {} was removed while the game ran, and cannot be "
                                         "written back ({}). The game keeps what it holds, and tries again at the next "
                                         "write",
                                         _file.string(), reason),
                            StorageFault::Removed, _file);
    };
    std::error_code error;
    fs::create_directories(_file.parent_path(), error);
    if (error)
        removed(error.message());
    const fs::path draft = _file.string() + ".new";
    removeWithJournals(draft);
    // Only its owner reads it, as when it was first made.
    if (const int made = ::open(draft.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR); made >= 0)
        ::close(made);
    sqlite3* copy = nullptr;
    int result = sqlite3_open_v2(draft.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", _db, "main");
        // A count of -1 copies all pages in one step, which ends in SQLITE_DONE on success. If the
        // backup could not start, the error lies with the destination connection, hence `copy`.
        result = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(copy);
        if (backup)
            sqlite3_backup_finish(backup);
        result = result == SQLITE_DONE ? SQLITE_OK : result;
    }
    const std::string reason = result == SQLITE_OK ? "" : sqlite3_errstr(result);
    // The backup is finished before this, as an open one would keep the connection from closing,
    // and the copy is closed before its file is renamed.
    sqlite3_close(copy);
    if (result == SQLITE_OK)
        fs::rename(draft, _file, error);
    if (result != SQLITE_OK || error) {
        removeWithJournals(draft);
        removed(error ? error.message() : reason);
    }
    // The old connection is given up only once the copy stands at the path. Until then a failure
    // leaves it open with all its data, and the next write can try again.
    sqlite3_close_v2(std::exchange(_db, nullptr));
    open(_file);
    prepare(_file, _migrations);
    _writtenBack = true;
}

void Database::makeAnew(const std::filesystem::path& file, const std::vector<std::string_view>& migrations) {
    // Made whole under another name, so that a kill while it is made leaves no half-made file behind.
    const fs::path draft = file.string() + ".new";
    removeWithJournals(draft);
    try {
        open(draft);
        prepare(draft, migrations);
    } catch (const DatabaseError& failed) {
        // Does nothing where `open` failed, since that has already closed the connection and left
        // `_db` null.
        sqlite3_close_v2(std::exchange(_db, nullptr));
        removeWithJournals(draft);
        failOpening(file, faultOfFile(file, failed.fault()), failed.what());
    }
    // Closing the last connection moves the write-ahead log into the database file, so the draft
    // is complete by itself when it is renamed without its journals.
    sqlite3_close_v2(std::exchange(_db, nullptr));
    // A log left by a file that was removed would be read into the new one as though it were its own.
    removeWithJournals(file);
    std::error_code error;
    fs::rename(draft, file, error);
    if (error) {
        removeWithJournals(draft);
        failOpening(file, faultOfFile(file, StorageFault::Unknown), error.message());
    }
}

void Database::prepare(const std::filesystem::path& file, const std::vector<std::string_view>& migrations) {
    // The timeout and the foreign keys belong to the connection and not to the file, so they are
    // set again for each connection that `open` makes.
    sqlite3_busy_timeout(_db, kBusyMillis);
    // A write-ahead log keeps every committed transaction through a kill of the process; NORMAL syncs at checkpoints,
    // which only a loss of power could make matter. A transaction that moves money syncs its commit as well.
    run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;");
    const int known = static_cast<int>(migrations.size());
    const int found = version();
    if (found > known)
        throw DatabaseError(text::format("The server's database {} is of a newer version ({}) than this one knows ({})",
                                         file.string(), found, known));
    // The step and its number commit together: a kill after the second of four leaves version 2,
    // and the next start goes on with `migrations[2]`. A new database reads as version 0 and runs
    // them all.
    for (int from = found; from < known; ++from)
        transaction([&] {
            run(migrations[static_cast<std::size_t>(from)]);
            run(text::format("PRAGMA user_version = {}", from + 1));
        });
}

Database::~Database() {
    sqlite3_close_v2(_db);
}

std::unique_ptr<Database> Database::openToRead(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // Without the CREATE flag a missing file is not made. SQLite reads the content only later, so
    // a file that is no database may open here and throw at its first statement.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<Database>(new Database(db));
}

void Database::run(std::string_view sql) {
    // `sqlite3_exec` reads up to a terminating zero, which a `string_view` does not promise.
    const std::string statements(sql);
    check(_db, sqlite3_exec(_db, statements.c_str(), nullptr, nullptr, nullptr), "run its statements");
}

void Database::execute(std::string_view sql, const std::vector<Field>& values) {
    // Inside a transaction the connection must not be exchanged, as its uncommitted writes would
    // be lost with it; the outermost `transaction` has already looked.
    if (_depth == 0)
        writeBackIfRemoved();
    Statement statement(*_db, sql);
    statement.bindAll(values).step();
}

std::optional<Field> Database::scalar(std::string_view sql, const std::vector<Field>& values) {
    Statement statement(*_db, sql);
    // No row gives `nullopt`, while a row whose column is NULL gives a field that holds `nullptr`;
    // callers can tell them apart.
    if (!statement.bindAll(values).step())
        return std::nullopt;
    return statement.field(0);
}

void Database::forEach(std::string_view sql, const std::vector<Field>& values,
                       const std::function<void(Statement&)>& row) {
    Statement statement(*_db, sql);
    statement.bindAll(values);
    // The callback gets the running statement itself, so it must copy what it wants to keep before
    // the next step.
    while (statement.step())
        row(statement);
}

std::int64_t Database::lastInsert() const {
    return sqlite3_last_insert_rowid(_db);
}

int Database::changes() const {
    return sqlite3_changes(_db);
}

void Database::transaction(const std::function<void()>& work) {
    // A nested call has no savepoint of its own: what it throws undoes everything only if it
    // passes out of the outermost work, and if that catches it, the nested writes so far are
    // committed with the rest.
    if (_depth > 0) {
        work();
        return;
    }
    writeBackIfRemoved();
    // IMMEDIATE takes the write lock at the start, so any wait for another writer comes before the
    // work and not halfway through it.
    run("BEGIN IMMEDIATE");
    ++_depth;
    try {
        work();
    } catch (...) {
        --_depth;
        // Cleared so that the next transaction does not inherit the wish of one that was undone.
        // The result of the rollback is passed over, and the caller gets the work's own exception.
        _lasting = false;
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    --_depth;
    commit();
}

void Database::commit() {
    run("COMMIT");
    // The wish holds for one commit: it is taken and cleared in the same step, and an ordinary
    // commit returns here without a sync.
    if (!std::exchange(_lasting, false))
        return;
    // The level of the journal cannot change inside a transaction, and every other commit may stay unsynced: the log
    // that the commit was written to is synced by hand.
    const char* const log = sqlite3_filename_wal(sqlite3_db_filename(_db, "main"));
    // `fsync` works on the file and not on the descriptor, so a second, read-only descriptor also
    // flushes what SQLite wrote through its own.
    const int file = log != nullptr ? ::open(log, O_RDONLY | O_CLOEXEC) : -1;
    const bool synced = file >= 0 && ::fsync(file) == 0;
    if (file >= 0)
        ::close(file);
    // The COMMIT has already gone through here, so unlike an exception from the work this one does
    // not mean that the rows were undone.
    if (!synced)
        throw DatabaseError(
            text::format("The server's database could not make sure of its write: {}", std::strerror(errno)));
}

int Database::version() {
    Statement statement(*_db, "PRAGMA user_version");
    return statement.step() ? static_cast<int>(statement.integer(0)) : 0;
}

std::string Database::integrityCheck(bool quick) {
    std::string found;
    forEach(quick ? "PRAGMA quick_check" : "PRAGMA integrity_check", {}, [&found](Statement& row) {
        // A sound file gives the single row "ok", which the constructor compares with exactly;
        // several findings are joined, as in "a; b".
        found += found.empty() ? "" : "; ";
        found += row.text(0);
    });
    return found;
}

} // namespace zanderly::sandbox
