#pragma once

#include "platform/Clock.h"

#include <memory>

namespace zanderly::platform {

struct Samples;

/// Names one sound that a speaker plays. The default names none.
enum class VoiceId : std::uint64_t {};

/// The back end that makes sound heard. It keeps no time: channels run on the clock, with or without it.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// Plays from `start` to the end, so many times.
    virtual VoiceId play(std::shared_ptr<const Samples> samples, Millis start, int plays, double volume) = 0;
    // These do nothing for a voice that has ended.
    virtual void setVolume(VoiceId voice, double volume) = 0;
    virtual void stop(VoiceId voice) = 0;
};

} // namespace zanderly::platform
