#include "platform/desktop/CommandLine.h"
#include "platform/desktop/DesktopApp.h"
#include "sandbox/AnalyticsLog.h"
#include "sandbox/VillageKeeper.h"
#include "sandbox/server/HttpFront.h"
#include "sandbox/server/LocalServer.h"
#include "shell/BuildConfig.h"
#include "shell/startup/DesktopClient.h"

#include <ctime>
#include <iostream>
#include <thread>

namespace zanderly::sandbox {
namespace {

constexpr const char* kProgram = "zanderly-sandbox";

[[noreturn]] void serveUntilInterrupted(const HttpFront& front) {
    std::cout << "Serving at " << front.url() << std::endl;
    while (true)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

int play(int argc, char** argv) {
    std::string village = "starter";
    bool serveOnly = false;
    platform::CommandLine commandLine(kProgram, "Zanderly, played against a server on this machine.");
    commandLine.addOption("--village", "NAME", village, "The sample village: starter (default), grown or crowded");
    commandLine.addFlag("--serve", serveOnly, "Run only the server, for a zanderly started with --server");
    shell::DesktopClient::addSettings(commandLine);
    if (!commandLine.parse(argc, argv, std::cout))
        return 0;

    const platform::DesktopOptions& options = commandLine.options();
    LocalServer server(
        {.package = options.package, .saves = options.storage / "server", .village = village, .clock = [] {
             return static_cast<double>(std::time(nullptr));
         }});
    const HttpFront front(server);
    if (serveOnly)
        serveUntilInterrupted(front);

    BuildConfig::settings().serverAddress = front.url();
    BuildConfig::settings().assetsUrl = front.url() + "assets/";
    platform::DesktopApp app(options);
    AnalyticsLog::install();
    return shell::DesktopClient::run(app, [&server] { return make<VillageKeeper>(server); });
}

} // namespace
} // namespace zanderly::sandbox

int main(int argc, char** argv) {
    using namespace zanderly;
    return platform::runProgram(sandbox::kProgram, [&] { return sandbox::play(argc, argv); });
}
