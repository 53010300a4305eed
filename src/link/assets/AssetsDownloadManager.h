#pragma once

#include "base/Value.h"

#include <utility>

namespace zanderly::extensions {
class DownloadFile;
class DownloadTask;
struct DMDownloadEvent;
struct DMFileOperationEvent;
} // namespace zanderly::extensions

namespace zanderly::platform {
class UrlLoader;
}

namespace zanderly::link {

class LoadErrorDialog;

/// Makes sure that the asset pack for this device is stored and intact, and downloads it if it is not. It announces
/// "ADE.progress" and, in the end, "ADE.downloaded" on the event bus.
class AssetsDownloadManager : public virtual Object {
public:
    /// Made by start-up when the game starts (app/Main.cpp) and let go of with the registry. Empty before.
    static const Ref<AssetsDownloadManager>& current() { return _current; }
    static void setCurrent(Ref<AssetsDownloadManager> value) { _current = std::move(value); }

    /// Where the assets ship with the package, this finishes at once.
    void init();
    bool downloaded() const { return _downloaded; }

private:
    using Step = void (AssetsDownloadManager::*)();

    void loadRemoteConfig(Step next);
    void onRemoteConfigLoaded(Step next);
    void onRemoteConfigFailed(const std::string& error, Step next);
    Value pack() const { return _remoteConfig["packs"][_assetProfile]; }

    void verify();
    void onHashComplete(const extensions::DMFileOperationEvent& event);
    void deleteStoredPack();

    void download();
    void createDownloadTask();
    void onProgress(const extensions::DMDownloadEvent& event);
    void onError(const extensions::DMDownloadEvent& event);
    void onComplete();
    void dropDownloadTask();
    void announceProgress(double percent, double transfer);

    void moveDownloadedFile();
    void onMoveComplete();
    void onMoveError();
    void holdFile(const Ref<extensions::DownloadFile>& file);

    void offerRetry(std::string_view errorKind, std::function<void()> retry);
    void offerNewDownload(std::string_view errorKind);
    void finish();

    Value _localConfig;
    Value _remoteConfig;
    std::uint32_t _assetProfile = 0;
    std::string _nativeDownloadPath;
    std::string _nativeStoragePath;
    Ref<platform::UrlLoader> _configLoader;
    Ref<extensions::DownloadTask> _downloadTask;
    /// The pack while it is moved or its digest is computed.
    Ref<extensions::DownloadFile> _assetsFile;
    Ref<LoadErrorDialog> _errorDialog;
    bool _downloaded = false;

    static inline Ref<AssetsDownloadManager> _current;
};

} // namespace zanderly::link
