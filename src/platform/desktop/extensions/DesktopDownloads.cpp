/*
 * Runs the game's downloads as tasks, each a record entry of id, address and path, with a
 * ResumableDownload doing the transfer. The entries are mirrored in a JSON file, which is
 * rewritten when a task is created or ends, so that the next session can run them again. Calls
 * return at once, and progress, completion and errors reach the game as status events with JSON
 * details. The record and the map of downloads share their ids and are cleared together when a
 * task ends.
 */
#include "platform/desktop/extensions/DesktopDownloads.h"

#include "base/Crypto.h"
#include "base/Json.h"
#include "platform/Random.h"
#include "platform/Storage.h"
#include "platform/Workers.h"
#include "platform/desktop/extensions/ResumableDownload.h"

namespace zanderly::platform {
namespace {

constexpr std::string_view kTasksFile = "downloads.json";

// A missing file and one that does not decode both give an empty value, so the session then starts
// with no tasks instead of failing.
Value storedTasks() {
    try {
        return storage().exists(kTasksFile) ? json::decode(storage().readText(kTasksFile)) : Value();
    } catch (const DecodeError&) {
        return {};
    }
}

std::string_view levelOf(ResumableDownload::Failure failure) {
    switch (failure) {
    case ResumableDownload::Failure::Network: return "error_http_level";
    case ResumableDownload::Failure::File: return "error_file_level";
    case ResumableDownload::Failure::Space: return "error_storage_space_level";
    }
    // Reached only by a value outside the enumerators, since the switch has no default.
    return "error_unknown_level";
}

} // namespace

Value DesktopDownloads::call(std::string_view function, Value arguments) {
    if (function == "initializeSession") {
        initializeSession();
        return true;
    }
    if (function == "getDownloadTaskProperties")
        return _tasks[arguments[0]];
    if (function == "createDownloadTask")
        return createTask(arguments[0], arguments[1]);
    // The suffix also fits "createDownloadTask", so that name has to be tested before this one.
    if (function.ends_with("DownloadTask"))
        return control(function, arguments[0].textOr());
    if (function == "generateFileHash")
        hash(arguments[0].textOr());
    else if (function == "unzipFile")
        report("file_unzip_error", Value::record({{"url", arguments[0]}, {"error", "Archives are read in place"}}));
    return {};
}

void DesktopDownloads::initializeSession() {
    const Value ids = Value::list();
    // An entry that is no list, or whose path lies outside the storage, is skipped. It also
    // disappears from the file at the next write, because only _tasks is written back.
    for (const auto [id, task] : storedTasks().fields()) {
        if (!task.isList() || !storage().contains(task[2].textOr()))
            continue;
        _tasks.set(id, task);
        ids.push(id);
        run(id.toText());
    }
    report("session_initialized", Value::record({{"tasks", ids}}));
}

std::string DesktopDownloads::createTask(const Value& url, const Value& localPath) {
    std::string id = crypto::toHex(strongRandomBytes(8));
    // What an abandoned download of another address left there must not be taken for a beginning.
    make<ResumableDownload>(url.textOr(), storage().relativePath(localPath.textOr()))->discard();
    // Two tasks must not write to one destination, so the older is cancelled, and the game gets an
    // error event for it. The loop walks a copy because cancelling erases from _tasks.
    for (const auto [otherId, task] : _tasks.shallowCopy().fields())
        if (task[2] == localPath)
            control("cancelDownloadTask", otherId.toText());

    // The task is on record before its download starts, so a game that ends midway finds it again
    // at the next start.
    _tasks.set(id, Value::list({id, url, localPath}));
    storage().writeText(kTasksFile, json::encode(_tasks));
    run(id);
    return id;
}

void DesktopDownloads::run(const std::string& id) {
    const Value task = _tasks[id];
    const auto download = make<ResumableDownload>(task[1].textOr(), storage().relativePath(task[2].textOr()));
    download->progressed.add(this, [this, id](std::uint64_t added, std::uint64_t written, std::uint64_t total) {
        report("download_task_progress", Value::record({{"taskID", id},
                                                        {"data_written", added},
                                                        {"total_bytes_written", written},
                                                        {"total_bytes_expected_to_write", total}}));
    });
    download->completed.add(this, [this, id, path = task[2]] {
        end(id, "download_task_completed", {"location", path});
    });
    download->failed.add(this, [this, id](ResumableDownload::Failure failure) {
        end(id, "download_task_error", {"error", levelOf(failure)});
    });
    _downloads[id] = download;
    download->start();
}

// False means that no download has this id, as after its end. Any name other than resume and
// suspend counts as a cancel.
bool DesktopDownloads::control(std::string_view function, const std::string& id) {
    const auto found = _downloads.find(id);
    if (found == _downloads.end())
        return false;
    if (function == "resumeDownloadTask") {
        found->second->start();
    } else if (function == "suspendDownloadTask") {
        // The gathered bytes stay, so a later resume asks only for the rest.
        found->second->stop();
    } else {
        // Discarding sends no signal of its own, so the end of the task has to be reported here.
        found->second->discard();
        end(id, "download_task_error", {"error", "error_unknown_level"});
    }
    return true;
}

void DesktopDownloads::end(const std::string& id, std::string level, Field detail) {
    report(std::move(level), Value::record({{"taskID", id}, std::move(detail)}));
    _tasks.erase(id);
    // The id may be the copy held by a callback of the very download that is dropped here, so
    // nothing reads it after this line.
    _downloads.erase(id);
    storage().writeText(kTasksFile, json::encode(_tasks));
}

/// A file that cannot be read is reported with an empty digest, which matches nothing.
void DesktopDownloads::hash(const std::string& path) {
    const auto tell = [this, path](const std::string& digest) {
        report("file_checksum_completed", Value::list({Value::record({{"url", path}, {"hash", digest}})}));
    };
    // The worker reads through its own copy of the storage folder and not through the shared one.
    // Success passes the digest to tell, and failure passes an empty one.
    workers().run(
        this, [folder = storage(), path] { return crypto::md5Hex(folder.read(folder.relativePath(path))); }, tell,
        [tell] { tell(""); });
}

void DesktopDownloads::report(std::string level, const Value& details) {
    // The JSON goes first and the level second, the reverse of this method's own parameters.
    sendStatus(json::encode(details), std::move(level));
}

} // namespace zanderly::platform
