#pragma once

#include "platform/Clock.h"
#include "platform/OperatingSystem.h"
#include "platform/Random.h"

#include <chrono>
#include <random>

namespace zanderly::platform {

/// The machine's own time.
class SystemClock : public Clock {
public:
    Millis now() const override;
    Millis wallTime() const override;
    int timezoneOffsetMinutes() const override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// Different chance in every run.
class SystemRandom : public RandomSource {
public:
    double uniform() override;
    Bytes strongBytes(std::size_t count) override;

private:
    std::mt19937_64 _engine{std::random_device{}()};
};

/// A desktop's answers about itself. Its debug output is the standard error stream, if wanted at all; notices always
/// go there.
class DesktopSystem : public OperatingSystem {
public:
    explicit DesktopSystem(bool verbose) : _verbose(verbose) {}

    SystemInfo info() const override;
    bool isNetworkConnected() const override;
    bool open(const std::string& address) override;
    void writeDebugLine(std::string_view line) override;
    void writeNotice(std::string_view line) override;
    bool isTracing() const override { return _verbose; }
    bool isStorageFull() const override;

private:
    bool _verbose;
};

} // namespace zanderly::platform
