#pragma once

#include "extensions/Bridge.h"
#include "extensions/downloads/DownloadFile.h"
#include "extensions/downloads/DownloadTask.h"

namespace zanderly::extensions {

/// Hands large downloads to the device's download service, which carries on across restarts. Paths are full ones
/// inside the application's storage.
class DownloadManager : public virtual Object, public EventDispatcher {
public:
    static constexpr std::string_view kIdentifier = "com.quindle.DownloadManager";
    static constexpr Bridge kBridge{kIdentifier};

    static constexpr std::string_view ERROR_STORAGE_SPACE_LEVEL = "error_storage_space_level";
    static constexpr std::string_view ERROR_FILE_LEVEL = "error_file_level";
    static constexpr std::string_view ERROR_HTTP_LEVEL = "error_http_level";
    static constexpr std::string_view ERROR_UNKNOWN_LEVEL = "error_unknown_level";

    static DownloadManager& getInstance();

    /// Listen for `DMSessionEvent` first: without the extension it is sent before this returns.
    bool initializeSession();
    bool isSessionInitialized() const { return _sessionInitialized || !kBridge.isPresent(); }

    /// Starts a download, or answers the active one for that address. Empty without a session or the extension.
    Ref<DownloadTask> createDownloadTask(const std::string& remoteURL, const std::string& localPath);
    /// Empty if there is no such file, or it is still being written.
    Ref<DownloadFile> getDownloadFile(const std::string& url);

private:
    friend class DownloadFile;

    void constructed() override;
    void handleStatus(const platform::StatusEvent& status);
    void restoreTasks(const Value& ids);
    void handleTaskReport(std::string_view level, const Value& report);
    void handleFileReport(std::string_view type, const Value& report);
    void forget(const DownloadFile& file) { _downloadedFiles.erase(file.url()); }

    RunningTasks _tasks;
    std::map<std::string, Ref<DownloadFile>> _downloadedFiles;
    bool _sessionInitialized = false;
};

} // namespace zanderly::extensions
