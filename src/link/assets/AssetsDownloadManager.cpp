/*
 * Brings the asset pack to the device in steps that call one another through events. init chooses
 * the first step, and loadRemoteConfig fetches the server's configuration before running it. A
 * download is followed by a move into storage and then by verify, so a pack that is not shipped
 * with the package reaches finish only through a matching digest. Failures end in a dialog whose
 * retry re-enters the chain, and _remoteConfig with _assetProfile decides which pack all the steps
 * mean.
 */
#include "link/assets/AssetsDownloadManager.h"

#include "base/Amf3.h"
#include "base/Json.h"
#include "extensions/downloads/DownloadManager.h"
#include "link/analytics/AnalyticsManager.h"
#include "link/assets/LoadErrorDialog.h"
#include "platform/Storage.h"
#include "platform/net/UrlLoader.h"
#include "shell/BuildConfig.h"
#include "shell/Common.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/events/LoadingEvents.h"
#include "shell/logging/Logger.h"
#include "vexlin/Device.h"
#include "vexlin/textures/AssetProfile.h"

#include <cmath>

namespace zanderly::link {

using extensions::DMDownloadEvent;
using extensions::DMFileOperationEvent;
using extensions::DownloadManager;
using shell::AssetsDownloadEvent;
using shell::Logger::warn;

namespace {

constexpr std::string_view kConfigFile = "assets.config.amf";
constexpr std::string_view kPackFile = "asset_exp.zip";
constexpr std::string_view kPackagedAssets = "popups_assets/textures";

std::string serverAddressOf(std::string_view file) {
    return text::format("{}android/{}/{}", BuildConfig::assetsUrl(), shell::Common::getAppVersion(), file);
}

Ref<extensions::DownloadFile> finishedFile(const std::string& path) {
    return DownloadManager::getInstance().getDownloadFile(path);
}

} // namespace

void AssetsDownloadManager::init() {
    if (std::filesystem::is_directory(platform::package().nativePath(kPackagedAssets))) {
        warn("!!!ADM: initing with packaged assets");
        finish();
        return;
    }

    _localConfig = shell::Common::loadFromAMF(kConfigFile, shell::Common::From::Storage).value_or(Value());
    // The download lands in one place and is moved to the other afterwards, so a file at the
    // storage path has at least been downloaded and moved.
    _nativeDownloadPath = platform::documents().nativePath(
        text::format("Android/data/{}/cache/{}", shell::Common::getAppId(), kPackFile));
    _nativeStoragePath = platform::storage().nativePath(kPackFile);
    warn("!!!ADM Download path: {}", _nativeDownloadPath);
    warn("!!!ADM Storage path: {}", _nativeStoragePath);

    // A stored revision means that a pack has passed its digest before, so it is checked again.
    // Without one, a file left at the download path only needs to be moved and verified, which
    // saves a second download.
    if (_localConfig.has("revision"))
        loadRemoteConfig(&AssetsDownloadManager::verify);
    else if (finishedFile(_nativeDownloadPath))
        loadRemoteConfig(&AssetsDownloadManager::moveDownloadedFile);
    else
        loadRemoteConfig(&AssetsDownloadManager::download);
}

void AssetsDownloadManager::loadRemoteConfig(Step next) {
    platform::HttpRequest request;
    request.url = serverAddressOf(kConfigFile);
    warn("!!!ADM: Trying to load: {}", request.url);
    _configLoader = make<platform::UrlLoader>();
    // The step travels with both callbacks, so that a retry after a failure fetches the
    // configuration again and then goes on where this attempt would have.
    _configLoader->completed.add(this, [this, next] { onRemoteConfigLoaded(next); });
    _configLoader->failed.add(this, [this, next](const std::string& error) { onRemoteConfigFailed(error, next); });
    _configLoader->load(request);
}

void AssetsDownloadManager::onRemoteConfigLoaded(Step next) {
    try {
        _remoteConfig = amf3::decode(_configLoader->takeData());
        if (shell::Logger::hasLoggers())
            warn("!!!ADM: Loaded remote config: {}", json::encode(_remoteConfig));
    } catch (const std::exception& error) {
        onRemoteConfigFailed(error.what(), next);
        return;
    }
    vexlin::AssetProfile& profile = G::device->assetsProfile();
    // The profile is worked out from the server's statistics, so this has to come before
    // getProfile. The number then selects the entry that pack() returns and the name of the
    // archive to download.
    profile.fromTexturesStats(_remoteConfig["stats"]);
    _assetProfile = profile.getProfile();
    // A configuration without a pack for this profile is treated like a failed fetch: going on
    // would leave no size or digest to compare with.
    if (pack().isRecord())
        (this->*next)();
    else
        onRemoteConfigFailed(text::format("no pack for profile {}", _assetProfile), next);
}

void AssetsDownloadManager::onRemoteConfigFailed(const std::string& error, Step next) {
    warn("!!!ADM: Error loading config: {}", error);
    offerRetry(DownloadManager::ERROR_HTTP_LEVEL, [this, next] { loadRemoteConfig(next); });
}

void AssetsDownloadManager::verify() {
    warn("!!!ADM: Veryfing local assets");
    // This can differ only for a configuration read at start-up, since after a move both are the
    // same value.
    if (!looseEquals(_localConfig["revision"], _remoteConfig["revision"])) {
        warn("!!!ADM: Revision changed");
        deleteStoredPack();
    }
    // Null when nothing is stored, be it that the pack was just deleted or that it had gone
    // missing; both lead to a new download.
    holdFile(finishedFile(_nativeStoragePath));
    if (!_assetsFile) {
        download();
        return;
    }
    warn("!!!ADM: Generating local assets MD5");
    _assetsFile->addEventListener(DMFileOperationEvent::HASH_COMPLETE, this, &AssetsDownloadManager::onHashComplete);
    _assetsFile->generateHash("md5");
}

void AssetsDownloadManager::onHashComplete(const DMFileOperationEvent& event) {
    holdFile(nullptr);
    // An empty digest counts as a failure, whatever the configuration holds.
    if (!event.hash.empty() && pack()["md5"] == event.hash) {
        warn("!!!ADM: MD5 verification passed... initing");
        shell::Common::saveToAMF(_remoteConfig, kConfigFile);
        finish();
    } else {
        warn("!!!ADM: MD5 verification failed");
        deleteStoredPack();
        // The configuration is fetched anew before the download, so the next pack is compared with
        // the digest that the server gives by then.
        loadRemoteConfig(&AssetsDownloadManager::download);
    }
}

void AssetsDownloadManager::deleteStoredPack() {
    if (const auto stored = finishedFile(_nativeStoragePath))
        stored->deleteFile();
}

void AssetsDownloadManager::download() {
    warn("!!!ADM: Download assets");
    G::analyticsMgr->sendAssetsUpdateStart();
    // The comparison is made in doubles. A size that reads as NaN compares false, and the download
    // then goes ahead.
    if (static_cast<double>(platform::documents().freeSpace()) < pack()["file_size"].toNumber()) {
        offerNewDownload(DownloadManager::ERROR_STORAGE_SPACE_LEVEL);
        return;
    }
    DownloadManager& downloader = DownloadManager::getInstance();
    if (downloader.isSessionInitialized()) {
        createDownloadTask();
        return;
    }
    // The task can only be made once the session is up. The listener is there for one event, so a
    // later initialisation does not start a second task.
    downloader.addEventListener(extensions::DMSessionEvent::INITIALIZED, this,
                                &AssetsDownloadManager::createDownloadTask, ListenOptions().once());
    downloader.initializeSession();
}

void AssetsDownloadManager::createDownloadTask() {
    const std::string address = serverAddressOf(text::format("{}.zip", _assetProfile));
    warn("!!!ADM: session inited. Creating download task with url: {}", address);
    // Held here too: a task that has already ended tells its first listener at once, and is then dropped.
    const auto task = DownloadManager::getInstance().createDownloadTask(address, _nativeDownloadPath);
    if (!task) {
        offerNewDownload(DownloadManager::ERROR_UNKNOWN_LEVEL);
        return;
    }
    // Set before the listeners are added: a listener that is called at once ends in
    // dropDownloadTask, which needs this member to be filled.
    _downloadTask = task;
    task->addEventListener(DMDownloadEvent::PROGRESS, this, &AssetsDownloadManager::onProgress);
    task->addEventListener(DMDownloadEvent::COMPLETE, this, &AssetsDownloadManager::onComplete);
    task->addEventListener(DMDownloadEvent::ERROR, this, &AssetsDownloadManager::onError);
}

void AssetsDownloadManager::onProgress(const DMDownloadEvent& event) {
    warn("!!!ADM: Downloading assets: {}", event.remainingTime);
    // The square root makes the progress run ahead early and slow down towards the end: a
    // completion of 0.25 is announced as 50, 0.81 as 90 and 1 as 100.
    announceProgress(100 * std::sqrt(event.completionPercent), event.transfer);
}

void AssetsDownloadManager::onError(const DMDownloadEvent& event) {
    dropDownloadTask();
    offerNewDownload(event.error);
}

void AssetsDownloadManager::onComplete() {
    warn("!!!ADM: Assets downloaded");
    // Announced outright, so that listeners see the full 100 even if the last progress event came
    // before the end.
    announceProgress(100, 0);
    dropDownloadTask();
    G::analyticsMgr->sendAssetsUpdateEnd();
    moveDownloadedFile();
}

void AssetsDownloadManager::dropDownloadTask() {
    // The member is emptied first and the task is released at the end of the statement. There must
    // be a task, as this does not check for null.
    std::exchange(_downloadTask, nullptr)->removeEventListeners(this);
}

void AssetsDownloadManager::announceProgress(double percent, double transfer) {
    const Value progress = Value::record({{"size", pack()["size"]}, {"percent", percent}, {"transfer", transfer}});
    G::eventBus->dispatchEvent(AssetsDownloadEvent(AssetsDownloadEvent::ASSETS_PROGRESS, progress));
}

void AssetsDownloadManager::moveDownloadedFile() {
    holdFile(finishedFile(_nativeDownloadPath));
    // A missing file and a move that is refused at once take the same way out as a move that fails
    // later.
    if (!_assetsFile || !_assetsFile->moveFile(_nativeStoragePath)) {
        onMoveError();
        return;
    }
    _assetsFile->addEventListener(DMFileOperationEvent::MOVE_COMPLETE, this, &AssetsDownloadManager::onMoveComplete);
    _assetsFile->addEventListener(DMFileOperationEvent::MOVE_ERROR, this, &AssetsDownloadManager::onMoveError);
}

void AssetsDownloadManager::onMoveComplete() {
    // In memory only: the stored configuration vouches for the pack, and is written once the digest has matched.
    _localConfig = _remoteConfig;
    // Both revisions are now equal, so verify leaves the freshly moved pack in place and goes
    // straight to its digest.
    verify();
}

void AssetsDownloadManager::onMoveError() {
    holdFile(nullptr);
    offerNewDownload(DownloadManager::ERROR_FILE_LEVEL);
}

void AssetsDownloadManager::holdFile(const Ref<extensions::DownloadFile>& file) {
    // Only the file held now may report to this object. Without this, an earlier file could still
    // deliver its move or digest events into a later step.
    if (_assetsFile)
        _assetsFile->removeEventListeners(this);
    _assetsFile = file;
}

void AssetsDownloadManager::offerRetry(std::string_view errorKind, std::function<void()> retry) {
    // The dialog has to be kept here: its callbacks refer to it weakly, so one that was let go of
    // would never fire its retry.
    _errorDialog = make<LoadErrorDialog>(errorKind);
    _errorDialog->retry.add(this, std::move(retry));
}

void AssetsDownloadManager::offerNewDownload(std::string_view errorKind) {
    // Starts again from the space check with the configuration already loaded, unlike a retry
    // after a failed configuration, which fetches it first.
    offerRetry(errorKind, [this] { download(); });
}

void AssetsDownloadManager::finish() {
    // Set before the event goes out, so that a listener which asks downloaded() gets true.
    _downloaded = true;
    G::eventBus->dispatchEvent(AssetsDownloadEvent(AssetsDownloadEvent::ASSETS_DOWNLOADED));
}

} // namespace zanderly::link
