#include "platform/desktop/MixerSpeaker.h"

#include "base/Numbers.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Samples.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <climits>
#include <mutex>
#include <span>
#include <vector>

namespace zanderly::platform {
namespace {

constexpr int kBufferFrames = 1024;
/// More than there are channels, as a voice rings on for a moment after its channel has completed.
constexpr std::size_t kMaxVoices = 2 * Audio::kMaxChannels;

int gainOf(double volume) {
    return toInt32(roundHalfUp(volume * SDL_MIX_MAXVOLUME));
}

/// Mixes the voices itself, into the stream that the mixer leaves to one hook, since the mixer's own channels take
/// only sound of the device's layout and a sound of one channel would have to be kept at twice its size.
class MixerSpeaker final : public Speaker {
public:
    MixerSpeaker() { Mix_HookMusic(&MixerSpeaker::fill, this); }

    ~MixerSpeaker() override {
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    VoiceId play(std::shared_ptr<const Samples> samples, Millis start, int plays, double volume) override {
        const auto first = static_cast<std::size_t>(start * Samples::kRate / 1000 * samples->channels);
        const std::lock_guard lock(_mutex);
        // Ended voices are let go here rather than on the device's thread, which should not free their samples.
        std::erase_if(_voices, [](const Voice& voice) { return voice.plays <= 0; });
        if (first + samples->channels > samples->values.size() || _voices.size() >= kMaxVoices)
            return {};
        const VoiceId id{++_lastVoice};
        _voices.push_back({id, std::move(samples), first, first, std::max(plays, 1), gainOf(volume)});
        return id;
    }

    void setVolume(VoiceId voice, double volume) override {
        const std::lock_guard lock(_mutex);
        if (Voice* found = find(voice))
            found->gain = gainOf(volume);
    }

    void stop(VoiceId voice) override {
        const std::lock_guard lock(_mutex);
        if (Voice* found = find(voice))
            found->plays = 0;
    }

private:
    /// What the device's thread reads and moves on.
    struct Voice {
        VoiceId id{};
        std::shared_ptr<const Samples> samples;
        /// Where each play begins, and where the next value is, in values.
        std::size_t first = 0;
        std::size_t next = 0;
        int plays = 0;
        int gain = 0;
    };

    Voice* find(VoiceId id) {
        const auto found = std::ranges::find(_voices, id, &Voice::id);
        return found == _voices.end() ? nullptr : &*found;
    }

    /// Called on the device's thread with a stream of 16-bit stereo frames.
    static void fill(void* self, Uint8* stream, int length) {
        static_cast<MixerSpeaker*>(self)->mix(std::span(reinterpret_cast<std::int16_t*>(stream),
                                                        static_cast<std::size_t>(length) / sizeof(std::int16_t)));
    }

    void mix(std::span<std::int16_t> out) {
        const std::lock_guard lock(_mutex);
        for (std::size_t done = 0; done < out.size(); done += _sums.size()) {
            const std::span<std::int16_t> block = out.subspan(done, std::min(_sums.size(), out.size() - done));
            std::fill(_sums.begin(), _sums.end(), 0);
            for (Voice& voice : _voices)
                add(voice, std::span(_sums).first(block.size()));
            for (std::size_t i = 0; i < block.size(); ++i)
                block[i] = static_cast<std::int16_t>(
                    std::clamp(block[i] + _sums[i] / SDL_MIX_MAXVOLUME, INT16_MIN, INT16_MAX));
        }
    }

    static void add(Voice& voice, std::span<std::int32_t> sums) {
        const std::vector<std::int16_t>& values = voice.samples->values;
        const bool mono = voice.samples->channels == 1;
        for (std::size_t i = 0; i + 1 < sums.size() && voice.plays > 0; i += Samples::kChannels) {
            const std::int32_t left = values[voice.next];
            const std::int32_t right = mono ? left : values[voice.next + 1];
            sums[i] += left * voice.gain;
            sums[i + 1] += right * voice.gain;
            voice.next += voice.samples->channels;
            if (voice.next + voice.samples->channels > values.size()) {
                voice.next = voice.first;
                --voice.plays;
            }
        }
    }

    std::mutex _mutex;
    std::vector<Voice> _voices;
    std::array<std::int32_t, std::size_t{kBufferFrames} * Samples::kChannels> _sums{};
    std::uint64_t _lastVoice = 0;
};

} // namespace

std::unique_ptr<Speaker> openMixerSpeaker() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    if (Mix_OpenAudioDevice(Samples::kRate, AUDIO_S16SYS, Samples::kChannels, kBufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<MixerSpeaker>();
}

} // namespace zanderly::platform
