#pragma once

#include "platform/Loop.h"
#include "platform/audio/Speaker.h"

namespace zanderly::platform {

class Sound;

/// One playing of a sound. A channel that is made directly is idle, and never sounds.
class SoundChannel : public virtual Object {
public:
    /// After the last play; not when it is stopped.
    Signal<> completed;

    bool isPlaying() const { return _isPlaying; }
    const Ref<Sound>& sound() const { return _sound; }
    /// Where in the sound it is, or where it ended.
    Millis position() const;

    double volume() const { return _volume; }
    /// From 0 to 1, heard at once.
    void setVolume(double volume);

    void stop();

private:
    friend class Sound;

    void begin(Sound& sound, Millis start, int plays);
    /// Starts the time and, if the samples are there, the voice.
    void run();
    void complete();
    void end();

    Ref<Sound> _sound;
    Millis _start = 0;
    Millis _startedAt = 0;
    Millis _endedAt = 0;
    int _plays = 1;
    double _volume = 1;
    VoiceId _voice{};
    CallId _completion{};
    bool _isPlaying = false;
};

} // namespace zanderly::platform
