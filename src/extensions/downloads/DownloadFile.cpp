/*
 * Carries out what is asked of a downloaded file: hashing and unzipping go to the native
 * extension, whose reports come back through DownloadManager, while moving runs on a worker and
 * deleting is done at once.
 */
#include "extensions/downloads/DownloadFile.h"

#include "extensions/downloads/DownloadManager.h"
#include "platform/Storage.h"
#include "platform/Workers.h"

namespace zanderly::extensions {

using platform::storage;

void DownloadFile::generateHash(std::string_view algorithm) const {
    DownloadManager::kBridge.call("generateFileHash", {_url, algorithm});
}

void DownloadFile::unzip(std::string_view destPath) const {
    DownloadManager::kBridge.call("unzipFile", {_url, destPath});
}

bool DownloadFile::moveFile(const std::string& destPath) {
    if (!storage().exists(storage().relativePath(_url)))
        return false;
    // Captures copies and not `this`, so the work on the worker does not touch the object.
    const auto move = [folder = storage(), from = _url, destPath] {
        folder.move(folder.relativePath(from), folder.relativePath(destPath));
        return true;
    };
    // Forgotten before the event, so a listener that asks the manager for the old path gets a
    // fresh look at the storage.
    const auto moved = [this] {
        DownloadManager::getInstance().forget(*this);
        dispatchEvent(DMFileOperationEvent(DMFileOperationEvent::MOVE_COMPLETE, _url));
    };
    platform::workers().run(this, move, moved, [this](const std::string& reason) {
        DMFileOperationEvent event(DMFileOperationEvent::MOVE_ERROR, _url);
        event.error = reason;
        dispatchEvent(event);
    });
    return true;
}

void DownloadFile::deleteFile() const {
    // After a failed removal the manager still knows the file.
    if (storage().remove(storage().relativePath(_url)))
        DownloadManager::getInstance().forget(*this);
}

} // namespace zanderly::extensions
