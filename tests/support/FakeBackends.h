/*
 * Replaces the platform's clock, chance, operating system and window with versions a test
 * controls. Their answers come from public fields that the test may change at any moment, and
 * calls worth checking, such as opened addresses or buffer swaps, are recorded in fields beside
 * them.
 */
#pragma once

#include "platform/Clock.h"
#include "platform/OperatingSystem.h"
#include "platform/Random.h"
#include "platform/Window.h"

#include <deque>
#include <vector>

namespace zanderly {

/// Time that moves only when the test says so.
struct ManualClock : platform::Clock {
    platform::Millis now() const override { return elapsed; }
    // Derived from the same elapsed time as now, so setting elapsed to 5000 moves both clocks by
    // five seconds and they cannot drift apart.
    platform::Millis wallTime() const override { return wallTimeAtStart + elapsed; }
    int timezoneOffsetMinutes() const override { return offsetMinutes; }

    platform::Millis elapsed = 0;
    platform::Millis wallTimeAtStart = 1'700'000'000'000;
    int offsetMinutes = 0;
};

/// The same chance in every run.
struct SeededRandom : platform::RandomSource {
    double uniform() override;
    // Draws each byte from uniform, so queued values are used up here too: a queued 0.5 gives the
    // byte 128.
    Bytes strongBytes(std::size_t count) override;

    /// What `uniform` answers first.
    std::deque<double> upcoming;
    // Advances only when no queued value is left, so queued answers do not shift the sequence that
    // follows them.
    std::uint64_t state = 1;
};

/// A device that says what the test wants, and records what was asked of it.
struct FakeSystem : platform::OperatingSystem {
    platform::SystemInfo info() const override { return details; }
    bool isNetworkConnected() const override { return online; }
    bool open(const std::string& address) override;
    void writeDebugLine(std::string_view line) override { traced.emplace_back(line); }
    void writeNotice(std::string_view line) override { noticed.emplace_back(line); }
    bool isStorageFull() const override { return storageFull; }

    platform::SystemInfo details{"Linux 6.1", "Zanderly Linux", "en", "en_US"};
    bool online = true;
    bool storageFull = false;
    std::vector<std::string> opened;
    std::vector<std::string> traced;
    std::vector<std::string> noticed;
};

/// A window without pixels.
struct FakeWindow : platform::Window {
    explicit FakeWindow(platform::WindowSize initial) : extent(initial) {}

    platform::WindowSize size() const override { return extent; }
    bool hasOpenGl() const override { return false; }
    void swapBuffers() override { ++swaps; }
    void setKeepAwake(bool) override {}
    void setFullScreen(bool) override {}
    void setTextInput(bool) override {}
    std::string clipboardText() const override { return clipboard; }
    void setClipboardText(const std::string& text) override { clipboard = text; }

    platform::WindowSize extent;
    std::string clipboard;
    int swaps = 0;
};

} // namespace zanderly
