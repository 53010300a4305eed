/*
 * Drives AssetsDownloadManager against a scripted downloader and a fake server: config fetched,
 * pack downloaded, digest compared. The fixture serves a config up front, start() builds a new
 * manager over the same storage, and finishDownload() plays the downloader's completion.
 * installDownloader() has to come before start() wherever a download should succeed.
 */
#include "base/Amf3.h"
#include "extensions/downloads/DownloadManager.h"
#include "link/assets/AssetsDownloadManager.h"
#include "shell/EventBus.h"
#include "shell/events/LoadingEvents.h"
#include "support/LinkTest.h"

namespace zanderly::link {
namespace {

constexpr std::string_view kConfigAddress = "http://assets/android/1.0.0/assets.config.amf";

/// The downloader here gives a file's own text as its digest.
class AssetsDownload : public LinkTest {
protected:
    AssetsDownload() {
        BuildConfig::settings().assetsUrl = "http://assets/";
        serveConfig(R"({"revision":1,"packs":{"0":{"file_size":10,"size":8,"md5":"good"}}})");
    }

    void serveConfig(std::string_view config) {
        http.serve(std::string(kConfigAddress), amf3::encode(json::decode(config)));
    }

    void installDownloader() {
        downloader = installExtension(extensions::DownloadManager::kIdentifier);
        downloader->answer("createDownloadTask", "task");
        // The status is sent from inside the call, before it returns, so the manager hears of the
        // session while still asking for it.
        downloader->handle("initializeSession", [this](const Value&) {
            downloader->sendStatus("{}", "session_initialized");
            return true;
        });
        downloader->handle("generateFileHash", [this](const Value& arguments) {
            // The digest is the stored text itself, so a pack counts as intact when "good", the
            // md5 in the config, was written.
            const Value file =
                Value::record({{"url", arguments[0]}, {"hash", platform::storage().readText("asset_exp.zip")}});
            downloader->sendStatus(json::encode(Value::list({file})), "file_checksum_completed");
            return Value();
        });
    }

    void start() {
        manager = make<AssetsDownloadManager>();
        manager->init();
        flush();
    }

    void finishDownload(std::string_view content) {
        const std::string path = downloader->lastArguments("createDownloadTask")[1].toText();
        // With no content nothing is written though completion is still reported, which stands for
        // a file that didn't arrive.
        if (!content.empty())
            platform::storage().writeText(platform::storage().relativePath(path), content);
        downloader->sendStatus(R"({"taskID":"task"})", "download_task_completed");
        flush();
    }

    Ref<ScriptedExtension> downloader;
    Ref<AssetsDownloadManager> manager;
};

TEST_F(AssetsDownload, PackagedAssetsNeedNoServer) {
    // The folder has to be in the package before start(); finding it there, the manager doesn't
    // even ask for the config.
    packageFiles().createFolder("popups_assets/textures");
    start();
    EXPECT_TRUE(manager->downloaded());
    EXPECT_TRUE(http.exchanges.empty());
}

TEST_F(AssetsDownload, DownloadsUntilTheDigestMatchesAndAgainForANewRevision) {
    installDownloader();
    std::vector<double> percents;
    G::eventBus->addEventListener("ADE.progress", owner.get(), [&](const shell::AssetsDownloadEvent& event) {
        percents.push_back(event.getData()["percent"].toNumber());
    });
    start();
    EXPECT_EQ(downloader->lastArguments("createDownloadTask")[0], "http://assets/android/1.0.0/0.zip");
    wait(2s);
    downloader->sendStatus(
        R"({"taskID":"task","data_written":2,"total_bytes_written":2,"total_bytes_expected_to_write":8})",
        "download_task_progress");
    finishDownload("damaged");
    EXPECT_THAT(percents, testing::ElementsAre(50, 100));
    EXPECT_FALSE(manager->downloaded());
    // A wrong digest leaves no config in storage and starts the download again without a dialog,
    // which is the second of the 2 tasks counted below.
    EXPECT_FALSE(platform::storage().exists("assets.config.amf"));
    finishDownload("good");
    EXPECT_TRUE(manager->downloaded());

    // Same storage, same revision: a new manager is satisfied without a third task, until revision
    // 2 is served.
    start();
    EXPECT_TRUE(manager->downloaded());
    EXPECT_EQ(downloader->count("createDownloadTask"), 2U);

    serveConfig(R"({"revision":2,"packs":[{"md5":"good"}]})");
    start();
    EXPECT_FALSE(manager->downloaded());
    EXPECT_EQ(downloader->count("createDownloadTask"), 3U);
}

TEST_F(AssetsDownload, EveryFailureOffersARetry) {
    installDownloader();
    serveConfig(R"({"revision":1,"packs":{}})");
    start();
    // The config is replaced before the dialog is answered, because the answer sets off the retry
    // and an empty pack list would fail again.
    serveConfig(R"({"revision":1,"packs":[{"md5":"good"}]})");
    EXPECT_EQ(answerDialog()[1], "Not arrived");
    downloader->sendStatus(R"({"taskID":"task","error":"error_storage_space_level"})", "download_task_error");
    EXPECT_EQ(answerDialog()[1], "No room");
    finishDownload("");
    EXPECT_EQ(answerDialog()[1], "Not arrived");
    finishDownload("good");
    EXPECT_TRUE(manager->downloaded());
}

TEST_F(AssetsDownload, AMissingDownloaderIsADownloadError) {
    start();
    EXPECT_EQ(answerDialog()[1], "Not arrived");
    EXPECT_FALSE(manager->downloaded());
}

} // namespace
} // namespace zanderly::link
