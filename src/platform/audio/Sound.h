#pragma once

#include "base/Signal.h"
#include "platform/Clock.h"

#include <filesystem>
#include <memory>

namespace zanderly::platform {

struct Samples;
class SoundChannel;

/// A sound that can be played any number of times at once. `Audio` finds and loads them.
class Sound : public virtual Object {
public:
    explicit Sound(Millis length) : _length(length) {}

    Millis length() const { return _length; }

    /// Plays from `start` to the end, so many times but at least once. Empty when all channels are in use. The channel
    /// plays on whether or not it is kept.
    Ref<SoundChannel> play(Millis start = 0, int plays = 1, double volume = 1);

private:
    friend class Audio;
    friend class SoundChannel;

    void decode(std::filesystem::path file);

    Millis _length;
    /// Empty until a worker has decoded them, and for good where there is no speaker.
    std::shared_ptr<const Samples> _samples;
    Signal<> _decoded;
};

} // namespace zanderly::platform
