#include "app/DesktopClient.h"

#include "app/Main.h"
#include "base/ScopeGuard.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/extensions/DesktopDevice.h"
#include "platform/desktop/extensions/DesktopDownloads.h"
#include "shell/BuildConfig.h"
#include "shell/G.h"

namespace zanderly::app::DesktopClient {

using namespace shell;

void addSettings(platform::CommandLine& commandLine) {
    BuildConfig::Settings& settings = BuildConfig::settings();
    commandLine.addFlag("--log", settings.loggingEnabled, "Show log messages on the screen");
    commandLine.addOption("--support", "ADDRESS", settings.supportMailAddress, "Where support mails go");
    commandLine.addOption("--analytics-key", "KEY", settings.flurryAppAndroidID, "The analytics service's key");
    commandLine.addOption("--decoder-separator", "CHAR", settings.decoderSeparator, "Shared with the server");
    commandLine.addOption("--decoder-suffix", "TEXT", settings.decoderSuffix, "Shared with the server");
    commandLine.addOption("--decoder-vector", "HEX", settings.decoderVector, "Shared with the server");
}

int run(platform::DesktopApp& app, const std::function<Ref<Object>()>& makeCompanion) {
    platform::extensions().install(platform::DesktopDevice::kIdentifier, make<platform::DesktopDevice>());
    platform::extensions().install(platform::DesktopDownloads::kIdentifier, make<platform::DesktopDownloads>());
    const ScopeGuard takeDown([] {
        G::destroy();
        Object::drainReleased();
    });
    Main::launch();
    const Ref<Object> companion = makeCompanion ? makeCompanion() : nullptr;
    return app.run([] { return G::main->isLoadingBarCompleted; });
}

} // namespace zanderly::app::DesktopClient
