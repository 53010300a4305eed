#pragma once

#include "base/Object.h"
#include "platform/Service.h"

#include <string_view>
#include <vector>

namespace zanderly::platform {

class Sound;
class SoundChannel;
class Speaker;

/// Loads sounds and holds the channels that play. Without a speaker all behaves the same, in silence.
class Audio : public Service<Audio> {
public:
    static constexpr std::size_t kMaxChannels = 32;

    /// `Ambient` sound mixes with that of other applications and obeys a phone's mute switch. A desktop always mixes.
    enum class PlaybackMode { Media, Ambient };

    /// The speaker may be null.
    explicit Audio(Speaker* speaker);
    ~Audio();

    /// The sound of that name in the package's folder "sounds"; empty if there is none or it is damaged.
    Ref<Sound> load(std::string_view name) const;
    /// The same for any file of the package, a video too.
    Ref<Sound> loadFile(std::string_view path) const;

    /// Those that are playing, oldest first.
    const std::vector<Ref<SoundChannel>>& channels() const { return _channels; }

    PlaybackMode playbackMode() const { return _playbackMode; }
    void setPlaybackMode(PlaybackMode mode) { _playbackMode = mode; }

private:
    friend class SoundChannel;

    Speaker* _speaker;
    std::vector<Ref<SoundChannel>> _channels;
    PlaybackMode _playbackMode = PlaybackMode::Media;
};

inline Audio& audio() {
    return Audio::current();
}

} // namespace zanderly::platform
