#pragma once

#include "vexlin/scene/Renderable.h"

namespace zanderly::platform {
class Sound;
class SoundChannel;
} // namespace zanderly::platform

namespace zanderly::vexlin {

/// A sound effect that is heard from the place of its node. It sends `events::kLoopFinished` whenever a play ends or is
/// cut off; after the last one it sends `events::kSoundFinished` and leaves its node.
class Audible : public Renderable {
public:
    static constexpr std::uint32_t kEndless = 0;

    explicit Audible(platform::Sound& sound, std::uint32_t repeats = 1, double volume = 1);

    /// The plays still to come.
    std::uint32_t repeats() const { return _repeats; }
    /// How loud it is from close by, from 0 to 1.
    double volume() const { return _volume; }
    void setVolume(double volume) { _volume = volume; }

    /// Falls silent for good and leaves its node, without an event.
    void clean();

    // For the renderer.
    /// Starts a play, or changes the volume of the one under way.
    void play(double volume);
    /// Cuts off a play, which then counts as made. A last play that has not begun is given up.
    void stop();

private:
    void onLoopEnd();
    void dropChannel();

    Ref<platform::Sound> _sound;
    Ref<platform::SoundChannel> _channel;
    std::uint32_t _repeats;
    double _volume;
};

} // namespace zanderly::vexlin
