#pragma once

#include "platform/AppDescriptor.h"
#include "platform/Service.h"

#include <filesystem>
#include <memory>

namespace zanderly::platform {

class Clock;
class HttpTransport;
class OperatingSystem;
class RandomSource;
class Speaker;
class Window;

/// What a runtime stands on: the desktop's real things, or a test's. They must outlive it.
struct Backends {
    Clock& clock;
    RandomSource& random;
    OperatingSystem& system;
    Window& window;
    HttpTransport& http;
    /// Null for silence.
    Speaker* speaker = nullptr;

    std::filesystem::path packageRoot;
    std::filesystem::path storageRoot;
    AppDescriptor descriptor;
    int workerThreads = 0;
};

/// Owns every platform service. While it exists, `loop()`, `stage()`, `storage()` and their like answer.
class Runtime : public Service<Runtime> {
public:
    explicit Runtime(const Backends& backends);
    ~Runtime();

    /// Delivers what has arrived or come due, frames apart. Answers whether there was anything.
    bool runPending();

    const AppDescriptor& descriptor() const { return _descriptor; }

private:
    struct Services;

    AppDescriptor _descriptor;
    std::unique_ptr<Services> _services;
};

} // namespace zanderly::platform
