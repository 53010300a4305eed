#pragma once

#include "platform/Clock.h"

namespace zanderly::platform {

/// Says when frames are due: thirty a second, without drift, and without a rush after a stall.
class FramePacer {
public:
    static constexpr int kFramesPerSecond = 30;

    /// The first frame is due one interval after `now`.
    explicit FramePacer(Millis now) : _origin(now) {}

    Millis nextDue() const { return _origin + (_frames + 1) * 1000 / kFramesPerSecond; }

    /// Whether a frame is due; if so, it counts as run.
    bool takeFrame(Millis now);

private:
    Millis _origin;
    std::int64_t _frames = 0;
};

} // namespace zanderly::platform
