#include "platform/audio/SoundChannel.h"

#include "platform/audio/Audio.h"
#include "platform/audio/Sound.h"

#include <algorithm>

namespace zanderly::platform {

void SoundChannel::begin(Sound& sound, Millis start, int plays) {
    _sound = sound;
    _start = start;
    _plays = plays;
    _isPlaying = true;
    audio()._channels.emplace_back(this);
    // A sound that is still being decoded starts over when it is ready, so that none of it is missed.
    if (!sound._samples)
        sound._decoded.addOnce(this, &SoundChannel::run);
    run();
}

void SoundChannel::run() {
    if (!_isPlaying)
        return;
    _startedAt = clock().now();
    loop().cancel(_completion);
    _completion = loop().after(this, (_sound->length() - _start) * _plays, &SoundChannel::complete);
    if (_sound->_samples)
        _voice = audio()._speaker->play(_sound->_samples, _start, _plays, _volume);
}

Millis SoundChannel::position() const {
    if (!_sound)
        return 0;
    const Millis span = _sound->length() - _start;
    const Millis elapsed = (_isPlaying ? clock().now() : _endedAt) - _startedAt;
    return elapsed >= span * _plays ? _sound->length() : _start + elapsed % span;
}

void SoundChannel::setVolume(double volume) {
    _volume = volume > 0 ? std::min(volume, 1.0) : 0;
    if (_voice != VoiceId{})
        audio()._speaker->setVolume(_voice, _volume);
}

void SoundChannel::stop() {
    if (_voice != VoiceId{})
        audio()._speaker->stop(std::exchange(_voice, {}));
    if (_isPlaying)
        end();
}

// The voice is left to end by itself: the device runs a little behind the clock.
void SoundChannel::complete() {
    end();
    completed.dispatch();
}

void SoundChannel::end() {
    _isPlaying = false;
    _endedAt = clock().now();
    loop().cancel(_completion);
    _sound->_decoded.remove(this, &SoundChannel::run);
    std::erase(audio()._channels, this);
}

} // namespace zanderly::platform
