/*
 * Starts channels on a sound and has its samples decoded on a worker. `play` need not wait for
 * them: a channel that finds none listens to `_decoded`, so `_samples` must be set before that
 * signal goes out.
 */
#include "platform/audio/Sound.h"

#include "platform/OperatingSystem.h"
#include "platform/Workers.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Samples.h"
#include "platform/audio/SoundChannel.h"

#include <algorithm>

namespace zanderly::platform {

Ref<SoundChannel> Sound::play(Millis start, int plays, double volume) {
    if (audio().channels().size() >= Audio::kMaxChannels)
        return nullptr;
    Ref<SoundChannel> channel = make<SoundChannel>();
    // Set first, because `begin` may already hand the volume to the speaker.
    channel->setVolume(volume);
    channel->begin(*this, std::clamp<Millis>(start, 0, _length), std::max(plays, 1));
    return channel;
}

void Sound::decode(std::filesystem::path file) {
    workers().run(
        this, [file = std::move(file)] { return Samples::decode(file); },
        [this](Samples& samples) {
            _samples = std::make_shared<const Samples>(std::move(samples));
            _decoded.dispatch();
        },
        [](const std::string& reason) { trace(reason); });
}

} // namespace zanderly::platform
