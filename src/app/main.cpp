/*
 * Turns the command line into settings, takes the storage lock and runs the desktop client. The
 * options write into the shared BuildConfig settings, so parsing and the default for the asset
 * address come before the client starts. main() only hands play() to runProgram().
 */
#include "app/DesktopClient.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/StorageLock.h"
#include "shell/BuildConfig.h"

#include <iostream>

namespace zanderly {
namespace {

constexpr const char* kProgram = "zanderly";

int play(int argc, char** argv) {
    BuildConfig::Settings& settings = BuildConfig::settings();
    platform::CommandLine commandLine(kProgram, "Zanderly, played against a game server.");
    commandLine.addOption("--server", "URL", settings.serverAddress, "The game server");
    commandLine.addOption("--assets", "URL", settings.assetsUrl,
                          "The asset server (default: assets/ on the game server)");
    commandLine.addOption("--key", "FILE", settings.serverKeyFile,
                          "The file of the key that a server on this machine asks for (default: server/key in the "
                          "storage folder, where a zanderly-sandbox --serve with the same --storage keeps it)");
    app::DesktopClient::addSettings(commandLine);
    if (!commandLine.parse(argc, argv, std::cout))
        return 0;

    if (settings.serverAddress.empty())
        throw std::runtime_error("No game server is set. Give --server URL and --package DIR, or use zanderly-sandbox");
    // A server address ending in "game" and one ending in "game/" both give "game/assets/".
    if (settings.assetsUrl.empty())
        settings.assetsUrl = settings.serverAddress + (settings.serverAddress.ends_with('/') ? "assets/" : "/assets/");
    // An address given with --assets may lack the final slash; the default above already has it.
    if (!settings.assetsUrl.ends_with('/'))
        settings.assetsUrl += '/';

    // Declared before the app and so destroyed after it: the lock object lasts until the app is
    // gone.
    const platform::StorageLock lock(commandLine.options().storage);
    platform::DesktopApp app(commandLine.options());
    return app::DesktopClient::run(app);
}

} // namespace
} // namespace zanderly

int main(int argc, char** argv) {
    return zanderly::platform::runProgram(zanderly::kProgram, [&] { return zanderly::play(argc, argv); });
}
