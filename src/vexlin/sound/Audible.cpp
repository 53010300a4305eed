/*
 * Runs the plays of one sound. The renderer calls `play` or `stop` each time it meets the audible;
 * natural end and cut-off both go through `onLoopEnd`, which counts down, and the next `play`
 * starts the next round.
 */
#include "vexlin/sound/Audible.h"

#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "vexlin/scene/Node.h"

namespace zanderly::vexlin {

Audible::Audible(platform::Sound& sound, std::uint32_t repeats, double volume)
    : Renderable(RenderableType::Audible), _sound(sound), _repeats(repeats), _volume(volume) {}

void Audible::play(double volume) {
    if (_channel) {
        if (volume != _channel->volume())
            _channel->setVolume(volume);
    } else if (_sound) {
        _channel = _sound->play(0, 1, volume);
        if (_channel)
            _channel->completed.add(this, &Audible::onLoopEnd);
    }
}

void Audible::stop() {
    if (_channel || _repeats == 1)
        onLoopEnd();
}

void Audible::onLoopEnd() {
    dropChannel();
    dispatch(events::kLoopFinished);
    // Endless is tested first, so its 0 is never decremented.
    if (_repeats == kEndless || --_repeats > 0)
        return;
    dispatch(events::kSoundFinished);
    // `_repeats` is now 0, the same as endless; without a sound, `play` starts nothing more.
    clean();
}

void Audible::clean() {
    if (const Ref<Node> holder = node())
        holder->removeRenderable(*this);
    dropChannel();
    _sound.reset();
}

void Audible::dropChannel() {
    // Emptied before the stop, so that anything it sets off finds no channel.
    if (const auto channel = std::exchange(_channel, nullptr))
        channel->stop();
}

} // namespace zanderly::vexlin
