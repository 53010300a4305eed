/*
 * Checks downloads that outlive a restart, a failing address and a broken connection. Most tests
 * answer requests by hand through a fake network, while the last one fetches from a local server
 * on its own thread. startDesktopSession() begins or restarts a session over the same storage and
 * collects the tasks that were still running. Events arrive when the queue is flushed, so tests
 * flush before they look at results.
 */
#include "base/Crypto.h"
#include "base/Text.h"
#include "extensions/downloads/DownloadManager.h"
#include "platform/desktop/extensions/DesktopDownloads.h"
#include "support/PlatformTest.h"

#include <httplib.h>

#include <atomic>
#include <thread>

namespace zanderly::extensions {
namespace {

using platform::storage;

class DownloadTest : public PlatformTest {
protected:
    explicit DownloadTest(PlatformOptions options = {}) : PlatformTest(std::move(options)) { Bridges::open(); }
    ~DownloadTest() override { Bridges::close(); }

    static DownloadManager& manager() { return DownloadManager::getInstance(); }
    static std::string pathOf(std::string_view name) { return storage().nativePath(name).string(); }

    // Calling it a second time acts as a restart. The extension must be installed before the
    // session starts, and the listener added before initializeSession(), or the list of running
    // tasks would be missed.
    void startDesktopSession() {
        Bridges::open();
        platform::extensions().install(DownloadManager::kIdentifier, make<platform::DesktopDownloads>());
        manager().addEventListener(DMSessionEvent::INITIALIZED, owner.get(),
                                   [this](const DMSessionEvent& event) { restored = event.runningTasks; });
        manager().initializeSession();
        flush();
    }

    // Keyed by the address of the download.
    RunningTasks restored;
};

class LoopbackDownloadTest : public DownloadTest {
protected:
    LoopbackDownloadTest() : DownloadTest({.realHttp = true}) {}
};

TEST_F(DownloadTest, WithoutTheExtensionTheSessionStartsAtOnceAndGivesNoTask) {
    bool initialized = false;
    manager().addEventListener(DMSessionEvent::INITIALIZED, owner.get(), [&] { initialized = true; });
    // The call returns false, but the event still comes, and without a flush, so waiting code goes
    // on at once.
    EXPECT_FALSE(manager().initializeSession());
    EXPECT_TRUE(initialized);
    EXPECT_FALSE(manager().createDownloadTask("http://host/pack", pathOf("pack")));
}

TEST_F(DownloadTest, ATaskGoesOnAfterARestartAndHoldsItsEndForALateListener) {
    startDesktopSession();
    // One address has one task: the second call returns the first task, and the file still ends up
    // at the first path.
    EXPECT_EQ(manager().createDownloadTask("http://host/pack", pathOf("in/pack")),
              manager().createDownloadTask("http://host/pack", pathOf("elsewhere")));
    flush();
    http.last().sendHead();
    http.last().sendBody(asBytes("first "));
    flush();
    // A partial download is not offered as a file.
    EXPECT_FALSE(manager().getDownloadFile(pathOf("in/pack")));

    startDesktopSession();
    // Six bytes of "first " were stored, so the request asks for the rest from offset 6. Status
    // 206 confirms a partial answer, which is appended.
    EXPECT_EQ(http.last().request.headers.at(0).value, "bytes=6-");
    http.last().respond("half", 206);
    flush();
    int ends = 0;
    // The download ended before anyone listened. The end is held for the first listener and handed
    // over once, so two listeners count one.
    for (int listener = 0; listener < 2; ++listener)
        restored.at("http://host/pack")->addEventListener(DMDownloadEvent::COMPLETE, owner.get(), [&] { ++ends; });
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(storage().readText("in/pack"), "first half");
}

TEST_F(DownloadTest, AnAddressThatKeepsFailingEndsInAnError) {
    http.serve("http://host/pack", "", 404);
    startDesktopSession();
    std::string error;
    manager()
        .createDownloadTask("http://host/pack", pathOf("pack"))
        ->addEventListener(DMDownloadEvent::ERROR, owner.get(),
                           [&](const DMDownloadEvent& event) { error = event.error; });
    // Leaves time for the repeated attempts before the task gives up.
    wait(10s);
    EXPECT_EQ(error, DownloadManager::ERROR_HTTP_LEVEL);
    EXPECT_THAT(storage().list(), testing::Not(testing::Contains(testing::StartsWith("pack"))));
}

TEST_F(LoopbackDownloadTest, SurvivesADroppedConnectionAndIsHashedAndMoved) {
    // The digits of 0 to 39999 make 188890 bytes.
    std::string pack;
    for (int i = 0; i < 40'000; ++i)
        pack += std::to_string(i);
    // Atomic because the server's threads count while the test thread reads.
    std::atomic<int> requests = 0;
    httplib::Server server;
    server.Get("/pack", [&](const httplib::Request&, httplib::Response& response) {
        const bool drops = ++requests == 1;
        // The provider runs after the handler has returned, so drops is captured by value. The
        // first answer sends half and then breaks off by returning false; the next one sends what
        // is asked for from the given offset.
        response.set_content_provider(pack.size(), "application/zip",
                                      [&pack, drops](size_t offset, size_t length, httplib::DataSink& sink) {
                                          sink.write(pack.data() + offset, drops ? length / 2 : length);
                                          return !drops;
                                      });
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&server] { server.listen_after_bind(); });

    startDesktopSession();
    const auto task = manager().createDownloadTask(text::format("http://127.0.0.1:{}/pack", port), pathOf("in/pack"));
    std::vector<double> shares;
    task->addEventListener(DMDownloadEvent::PROGRESS, owner.get(),
                           [&](const DMDownloadEvent& event) { shares.push_back(event.completionPercent); });
    EXPECT_TRUE(runUntil([&] { return task->completed(); }, 10ms));
    server.stop();
    // The thread must be joined before it is destroyed, or the program would terminate.
    serving.join();
    EXPECT_EQ(requests, 2);
    // Progress must not fall back after the break, and it is a share that ends at 1, not at 100.
    EXPECT_TRUE(shares.size() >= 2 && std::ranges::is_sorted(shares) && shares.back() == 1);

    const Ref<DownloadFile> file = manager().getDownloadFile(pathOf("in/pack"));
    std::string hash;
    file->addEventListener(DMFileOperationEvent::HASH_COMPLETE, owner.get(), [&](const DMFileOperationEvent& event) {
        hash = event.hash;
        // Moving starts only once the hash is known, so the file is still in its place while it is
        // read.
        file->moveFile(pathOf("pack.zip"));
    });
    file->generateHash("md5");
    flush();
    EXPECT_EQ(hash, crypto::md5Hex(asBytes(pack)));
    EXPECT_EQ(storage().sizeOf("pack.zip"), pack.size());
    EXPECT_FALSE(manager().getDownloadFile(pathOf("in/pack")));
}

} // namespace
} // namespace zanderly::extensions
