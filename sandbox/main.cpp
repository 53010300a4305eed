#include "app/DesktopClient.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/StorageLock.h"
#include "sandbox/AnalyticsLog.h"
#include "sandbox/ServerRecordsCheck.h"
#include "sandbox/StartFault.h"
#include "sandbox/VillageKeeper.h"
#include "sandbox/network/StandInGamesService.h"
#include "sandbox/network/StandInNetwork.h"
#include "sandbox/server/HttpFront.h"
#include "sandbox/server/LocalServer.h"
#include "sandbox/store/StandInStore.h"
#include "sandbox/store/StoreKeys.h"
#include "shell/BuildConfig.h"

#include "base/Text.h"

#include <charconv>
#include <ctime>
#include <iostream>
#include <optional>
#include <thread>

namespace zanderly::sandbox {
namespace {

constexpr const char* kProgram = "zanderly-sandbox";
/// Where a server of its own waits, so that a client started against it finds it again after a restart.
constexpr int kServedPort = 8642;
constexpr int kLastPort = 65535;

/// 0, for any free port, when none was asked for.
int portOf(const std::string& written, bool serveOnly) {
    if (written.empty())
        return serveOnly ? kServedPort : 0;
    int port = 0;
    const char* end = written.data() + written.size();
    if (std::from_chars(written.data(), end, port).ptr != end || port < 1 || port > kLastPort)
        throw std::runtime_error(
            text::format("--port: \"{}\" is not a port from 1 to {} (see --help)", written, kLastPort));
    return port;
}

[[noreturn]] void serveUntilInterrupted(const HttpFront& front, const LocalServer& server) {
    std::cout << "Serving at " << front.url() << "; start the client with --server " << front.url()
              << ", and with --key " << server.key().file().string() << " if it keeps another --storage" << std::endl;
    while (true)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

/// The server on its files, and the locks that keep them to it. The client keeps its files in the storage folder and
/// the server its own in "server" below it, so that a `--serve` and a `zanderly --server` share one folder, while two
/// clients, or two servers, cannot.
struct Started {
    std::optional<platform::StorageLock> clientLock;
    std::optional<platform::StorageLock> serverLock;
    std::optional<ServerRecordsCheck> records;
    std::optional<LocalServer> server;
};

/// A fault of the files is told, and the player may mend it and try again, have the damaged file moved aside, or quit:
/// then false.
bool start(Started& started, const ServerOptions& options, const std::filesystem::path& storage, bool serveOnly) {
    while (true) {
        try {
            if (!serveOnly)
                started.clientLock.emplace(storage);
            started.serverLock.emplace(options.saves);
            started.records.emplace(storage);
            started.server.emplace(options);
            return true;
        } catch (const std::exception& error) {
            // The server first, then what it stood on.
            started.server.reset();
            started.records.reset();
            started.serverLock.reset();
            started.clientLock.reset();
            const std::optional<StartFault> fault = StartFault::of(error, storage, options.package);
            if (!fault)
                throw;
            switch (fault->tell()) {
            case StartFault::Choice::Quit: return false;
            case StartFault::Choice::MoveAside: fault->moveAside(); break;
            case StartFault::Choice::TryAgain: break;
            }
        }
    }
}

int play(int argc, char** argv) {
    std::string village = "starter";
    bool serveOnly = false;
    platform::CommandLine commandLine(kProgram, "Zanderly, played against a server on this machine.");
    commandLine.addOption("--village", "NAME", village, "The sample village: starter (default), grown or crowded");
    commandLine.addFlag("--serve", serveOnly, "Run only the server, for a zanderly started with --server");
    std::string port;
    commandLine.addOption(
        "--port", "PORT", port,
        text::format("The server's port on 127.0.0.1 (default {} with --serve, else any free one)", kServedPort));
    app::DesktopClient::addSettings(commandLine);
    if (!commandLine.parse(argc, argv, std::cout))
        return 0;

    const platform::DesktopOptions& options = commandLine.options();
    const auto storeKeys = std::make_shared<const StoreKeys>();
    Started started;
    if (!start(started,
               {.package = options.package,
                .saves = options.storage / "server",
                .village = village,
                .clock = [] { return static_cast<double>(std::time(nullptr)); },
                .storeKey = storeKeys->publicKey()},
               options.storage, serveOnly))
        return EXIT_FAILURE;
    LocalServer& server = *started.server;
    const ServerRecordsCheck& records = *started.records;
    const HttpFront front(server, portOf(port, serveOnly));
    if (serveOnly)
        serveUntilInterrupted(front, server);

    BuildConfig::settings().serverAddress = front.url();
    BuildConfig::settings().assetsUrl = front.url() + "assets/";
    platform::DesktopApp app(options);
    AnalyticsLog::install();
    StandInStore::install(storeKeys, server.setting("store"), true);
    StandInNetwork::install(true);
    StandInGamesService::install(true);
    return app::DesktopClient::run(app, [&server, &records] {
        records.tell();
        return make<VillageKeeper>(server);
    });
}

} // namespace
} // namespace zanderly::sandbox

int main(int argc, char** argv) {
    using namespace zanderly;
    return platform::runProgram(sandbox::kProgram, [&] { return sandbox::play(argc, argv); });
}
