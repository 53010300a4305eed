/*
 * Builds all services in one struct and takes them down in a fixed order, with released objects
 * drained at set points between. `runPending` is the driver's step between frames: it polls the
 * network, then makes the calls that are due.
 */
#include "platform/Runtime.h"

#include "platform/ExtensionHost.h"
#include "platform/Input.h"
#include "platform/KeyValueStore.h"
#include "platform/Loop.h"
#include "platform/Stage.h"
#include "platform/Storage.h"
#include "platform/Window.h"
#include "platform/Workers.h"
#include "platform/assets/LoaderExtension.h"
#include "platform/audio/Audio.h"
#include "platform/display/DisplayList.h"
#include "platform/gpu/Gpu.h"
#include "platform/gpu/GpuBackend.h"
#include "platform/net/Network.h"
#include "platform/text/Fonts.h"
#include "platform/tween/Tweens.h"

namespace zanderly::platform {

/// Each may use those before it.
struct Runtime::Services {
    /// Frees what the services after it held, while those before it still stand.
    struct ReleasePoint {
        // Members are destroyed in reverse order, so this runs after the extensions, tweens and
        // display list have gone, but before the audio, fonts and the rest. A new member's place
        // decides on which side it falls.
        ~ReleasePoint() { Object::drainReleased(); }
    };

    explicit Services(const Backends& backends)
        : folders(backends.packageRoot, backends.storageRoot), keyValues(folders.storage),
          workers(backends.workerThreads), network(backends.http), stage(backends.window), input(stage),
          gpu(backends.window.hasOpenGl() ? makeOpenGlBackend() : makeNullBackend()), audio(backends.speaker) {
        loop.frameAdvance.addUnowned([this](double seconds) { tweens.advance(seconds); });
        extensions.install(LoaderExtension::kIdentifier, make<LoaderExtension>());
    }

    // First, so it is destroyed last and the services below can still reach it in their
    // destructors.
    Loop loop;
    Folders folders;
    KeyValueStore keyValues;
    Workers workers;
    Network network;
    Stage stage;
    Input input;
    Gpu gpu;
    Fonts fonts;
    Audio audio;
    ReleasePoint releasePoint;
    Ref<DisplayList> displayList = make<DisplayList>();
    Tweens tweens;
    ExtensionHost extensions;
};

Runtime::Runtime(const Backends& backends)
    : _descriptor(backends.descriptor), _services(std::make_unique<Services>(backends)) {}

Runtime::~Runtime() {
    // Frees what was released earlier while every service still answers; the second drain takes
    // what the services let go as they went.
    Object::drainReleased();
    _services.reset();
    Object::drainReleased();
}

bool Runtime::runPending() {
    const bool heard = _services->network.poll();
    // `runDueCalls` must stand on the left: after a true `heard`, `||` would skip it.
    return _services->loop.runDueCalls() || heard;
}

const AppDescriptor& appDescriptor() {
    return Runtime::current().descriptor();
}

} // namespace zanderly::platform
