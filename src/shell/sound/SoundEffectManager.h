#pragma once

#include "base/Text.h"
#include "shell/sound/SoundEnum.h"

namespace zanderly::platform {
class Sound;
class SoundChannel;
} // namespace zanderly::platform

namespace zanderly::vexlin {
class Audible;
class Node;
} // namespace zanderly::vexlin

namespace zanderly::shell {

/// Plays short effects by their id in the table "sounds". A row with several variants plays one of them, by weight.
class SoundEffectManager : public virtual Object {
public:
    SoundEffectManager();

    /// Attaches a sound that is heard from the node's place; 0 repeats means without end. Empty if nothing will sound.
    Ref<vexlin::Audible> addEffect(vexlin::Node& node, std::string_view sfxId, std::uint32_t repeats = 1);

    /// Plays once, or until it is stopped. The channel is idle if nothing sounds, as when six effects are playing.
    Ref<platform::SoundChannel> playEffect(std::string_view sfxId, bool continuous = false);
    void stopSfx(const Ref<platform::SoundChannel>& channel);

    /// From 0 to 100. Positional sounds follow; other effects that are playing keep their volume.
    void changeSfxVolume(double volume);

    // No effect starts while the application is inactive.
    void onActivate() { _soundEffectActive = true; }
    void onDeactivate() { _soundEffectActive = false; }

private:
    Ref<platform::Sound> pickSound(const Value& row);

    /// By packaged name; empty for one that is missing.
    text::Map<Ref<platform::Sound>> _soundsLoaded;
    std::vector<Ref<platform::SoundChannel>> _soundsChannels;
    double _currentVolume = 1;
    bool _soundEffectActive = true;
};

} // namespace zanderly::shell
