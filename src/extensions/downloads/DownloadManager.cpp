/*
 * Keeps the active downloads, keyed by remote address, and the known files, keyed by path, in step
 * with the native download service. Requests go out through kBridge; `handleStatus` receives the
 * answers and sends them on by level to session, file or task handling. The answer to
 * `initializeSession` must arrive before new downloads can start. A finished task leaves `_tasks`,
 * after which `getDownloadFile` can offer its file.
 */
#include "extensions/downloads/DownloadManager.h"

#include "base/Json.h"
#include "platform/Storage.h"

#include <algorithm>

namespace zanderly::extensions {

using platform::storage;

DownloadManager& DownloadManager::getInstance() {
    Ref<DownloadManager>& instance = Bridges::current().downloadManager;
    if (!instance)
        instance = make<DownloadManager>();
    return *instance;
}

void DownloadManager::constructed() {
    Object::constructed();
    kBridge.status().add(this, &DownloadManager::handleStatus);
}

bool DownloadManager::initializeSession() {
    if (!kBridge.isPresent())
        dispatchEvent(DMSessionEvent({}));
    // True means only that the extension took the request; the session is open once `restoreTasks`
    // has run. After that the extension is not asked again and the answer is false.
    return !_sessionInitialized && kBridge.callForTruth("initializeSession");
}

Ref<DownloadTask> DownloadManager::createDownloadTask(const std::string& remoteURL, const std::string& localPath) {
    // The address alone decides: a second call with another `localPath` gets the first task, which
    // keeps its own path.
    if (const auto active = _tasks.find(remoteURL); active != _tasks.end())
        return active->second;
    if (!_sessionInitialized)
        return nullptr;
    if (const auto folder = std::filesystem::path(storage().relativePath(localPath)).parent_path(); !folder.empty())
        storage().createFolder(folder.string());
    const std::string id = kBridge.callForText("createDownloadTask", {remoteURL, localPath});
    if (id.empty())
        return nullptr;
    return _tasks[remoteURL] = make<DownloadTask>(id, remoteURL, localPath);
}

Ref<DownloadFile> DownloadManager::getDownloadFile(const std::string& url) {
    // A known file is returned without a look at the storage, so whatever moves or deletes one
    // must call `forget`.
    if (const auto known = _downloadedFiles.find(url); known != _downloadedFiles.end())
        return known->second;
    // A partly written file can already exist on disk, so the existence test alone would offer it.
    const bool isBeingWritten =
        std::ranges::any_of(_tasks, [&url](const auto& entry) { return entry.second->localPath() == url; });
    if (!kBridge.isPresent() || isBeingWritten || !storage().exists(storage().relativePath(url)))
        return nullptr;
    return _downloadedFiles[url] = make<DownloadFile>(url);
}

void DownloadManager::handleStatus(const platform::StatusEvent& status) {
    Value report;
    try {
        // Here the code carries the JSON data and the level names the event.
        report = json::decode(status.code);
    } catch (const DecodeError&) {
        return;
    }

    if (status.level == "session_initialized")
        restoreTasks(report["tasks"]);
    else if (status.level == "file_checksum_completed")
        for (const Value entry : report.items())
            handleFileReport(DMFileOperationEvent::HASH_COMPLETE, entry);
    else if (status.level == "file_unzip_progress")
        handleFileReport(DMFileOperationEvent::UNZIP_PROGRESS, report);
    else if (status.level == "file_unzip_completed")
        handleFileReport(DMFileOperationEvent::UNZIP_COMPLETE, report);
    else if (status.level == "file_unzip_error")
        handleFileReport(DMFileOperationEvent::UNZIP_ERROR, report);
    else
        handleTaskReport(status.level, report);
}

void DownloadManager::restoreTasks(const Value& ids) {
    // The properties come as a list of id, remote address and local path; with any other answer
    // the task is skipped.
    for (const Value id : ids.items())
        if (const Value task = kBridge.call("getDownloadTaskProperties", {id}); task.isList())
            _tasks[task[1].textOr()] = make<DownloadTask>(task[0].textOr(), task[1].textOr(), task[2].textOr());
    // Set before the event, so that a listener can create downloads at once.
    _sessionInitialized = true;
    dispatchEvent(DMSessionEvent(_tasks));
}

void DownloadManager::handleTaskReport(std::string_view level, const Value& report) {
    const std::string id = report["taskID"].textOr();
    // Reports name the task by its id while the map is keyed by address, hence the search.
    const auto entry = std::ranges::find_if(_tasks, [&id](const auto& each) { return each.second->id() == id; });
    if (entry == _tasks.end())
        return;

    DownloadTask& task = *entry->second;
    const bool completed = level == "download_task_completed";
    if (level == "download_task_progress") {
        task.reportProgress(report);
    } else if (completed || level == "download_task_error") {
        // First, so that a listener can have the finished file at once.
        _tasks.erase(entry);
        task.reportEnd(completed ? DMDownloadEvent::COMPLETE : DMDownloadEvent::ERROR, report);
    }
}

void DownloadManager::handleFileReport(std::string_view type, const Value& report) {
    // Uses the same map as outside callers, so the event reaches the object whose listeners are
    // waiting.
    const Ref<DownloadFile> file = getDownloadFile(report["url"].textOr());
    if (!file)
        return;
    DMFileOperationEvent event(type, file->url());
    event.hash = report["hash"].textOr();
    event.completion = report["completion"].truthy() ? report["completion"].toNumber() : 0;
    event.destination = report["destination_path"].textOr();
    event.error = report["error"].textOr();
    file->dispatchEvent(event);
}

} // namespace zanderly::extensions
