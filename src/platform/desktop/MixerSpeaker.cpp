#include "platform/desktop/MixerSpeaker.h"

#include "base/Numbers.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Samples.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>

namespace zanderly::platform {
namespace {

constexpr int kBufferFrames = 1024;
/// More than there are channels, as a voice rings on for a moment after its channel has completed.
constexpr int kNumSlots = 2 * Audio::kMaxChannels;

int mixerVolume(double volume) {
    return toInt32(roundHalfUp(volume * MIX_MAX_VOLUME));
}

class MixerSpeaker final : public Speaker {
public:
    MixerSpeaker() { Mix_AllocateChannels(kNumSlots); }

    ~MixerSpeaker() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    VoiceId play(std::shared_ptr<const Samples> samples, Millis start, int plays, double volume) override {
        const int index = freeSlot();
        const auto skipped = static_cast<std::size_t>(start * Samples::kRate / 1000 * Samples::kChannels);
        if (index < 0 || skipped >= samples->values.size())
            return {};

        Slot& slot = _slots[index];
        slot.voice = VoiceId{++_lastVoice};
        slot.samples = std::move(samples);
        slot.chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(&slot.samples->values[skipped]));
        slot.chunk.alen = static_cast<Uint32>((slot.samples->values.size() - skipped) * sizeof(std::int16_t));
        Mix_Volume(index, mixerVolume(volume));
        Mix_PlayChannel(index, &slot.chunk, plays - 1);
        return slot.voice;
    }

    void setVolume(VoiceId voice, double volume) override {
        if (const int index = slotOf(voice); index >= 0)
            Mix_Volume(index, mixerVolume(volume));
    }

    void stop(VoiceId voice) override {
        if (const int index = slotOf(voice); index >= 0)
            Mix_HaltChannel(index);
    }

private:
    /// Keeps what the mixer's thread reads.
    struct Slot {
        VoiceId voice{};
        std::shared_ptr<const Samples> samples;
        Mix_Chunk chunk{0, nullptr, 0, MIX_MAX_VOLUME};
    };

    /// Lets go of all that has ended, too.
    int freeSlot() {
        int free = -1;
        for (int index = 0; index < kNumSlots; ++index) {
            if (!Mix_Playing(index)) {
                _slots[index] = {};
                free = index;
            }
        }
        return free;
    }

    int slotOf(VoiceId voice) const {
        const auto slot = std::ranges::find(_slots, voice, &Slot::voice);
        return slot == _slots.end() ? -1 : static_cast<int>(slot - _slots.begin());
    }

    std::array<Slot, kNumSlots> _slots;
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
