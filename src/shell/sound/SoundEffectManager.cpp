/*
 * Turns a row of the table into a loaded sound and plays it in one of two ways. addEffect hangs it
 * on a scene node, where its loudness follows the volume shared by the renderer. playEffect plays
 * it directly and remembers the channel, to limit how many sound at once. Both get their sound
 * from pickSound, which gives none while the manager is inactive.
 */
#include "shell/sound/SoundEffectManager.h"

#include "platform/Random.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "shell/G.h"
#include "shell/Options.h"
#include "shell/ShellContent.h"
#include "shell/T.h"
#include "vexlin/scene/Node.h"
#include "vexlin/sound/Audible.h"
#include "vexlin/sound/AudibleRenderer.h"

namespace zanderly::shell {
namespace {

// Counts only what playEffect starts; sounds attached to nodes take no slot.
constexpr std::size_t kMaxPlainEffects = 6;
constexpr int kUntilStopped = std::numeric_limits<std::int32_t>::max();

/// From 1; 0 if all weights are 0.
int drawVariant(const Value& weights) {
    std::vector<double> sums;
    double total = 0;
    for (const Value weight : weights.items())
        sums.push_back(total += weight.toNumber());

    const double drawn = platform::randomNumber() * total;
    // Weights 1, 0 and 3 give the sums 1, 1 and 4. A draw of 0.5 picks variant 1 and a draw of 2
    // picks variant 3. The strict comparison keeps a variant of weight 0 from being picked, even
    // by a draw of 0.
    const auto hit = std::ranges::find_if(sums, [drawn](double sum) { return sum > drawn; });
    return hit == sums.end() ? 0 : static_cast<int>(hit - sums.begin()) + 1;
}

std::optional<std::string> pickName(const Value& row) {
    const int count = row["count"].toInt32();
    // A single variant has no number in its name, and its weight is not looked at.
    if (count == 1)
        return row["name"].toText();
    const int variant = drawVariant(row["probability"]);
    // Weights beyond the count stand for silence: with a count of 2 and weights 1, 1 and 2, about
    // half of the draws play nothing.
    if (variant == 0 || variant > count)
        return std::nullopt;
    return text::format("{}{}", row["name"], variant);
}

} // namespace

SoundEffectManager::SoundEffectManager() {
    changeSfxVolume(G::options->sfxVolume());
}

Ref<vexlin::Audible> SoundEffectManager::addEffect(vexlin::Node& node, std::string_view sfxId, std::uint32_t repeats) {
    const Value row = ShellContent::installed()->row(T::SOUNDS, sfxId, {"probability"});
    const Ref<platform::Sound> sound = pickSound(row);
    if (!sound)
        return nullptr;
    Ref<vexlin::Audible> audible = make<vexlin::Audible>(*sound, repeats, row["volume"].toNumber());
    node.addRenderable(*audible);
    return audible;
}

Ref<platform::SoundChannel> SoundEffectManager::playEffect(std::string_view sfxId, bool continuous) {
    // Channels that have finished give up their slots first, or the limit would soon block every
    // new effect.
    std::erase_if(_soundsChannels, [](const Ref<platform::SoundChannel>& channel) { return !channel->isPlaying(); });
    const Value row = ShellContent::installed()->row(T::SOUNDS, sfxId, {"probability"});
    const Ref<platform::Sound> sound = pickSound(row);
    if (sound && _soundsChannels.size() < kMaxPlainEffects) {
        const double volume = row["volume"].toNumber() * _currentVolume;
        if (const Ref<platform::SoundChannel> channel = sound->play(0, continuous ? kUntilStopped : 1, volume))
            return _soundsChannels.emplace_back(channel);
    }
    // Callers get an idle channel instead of null, so they can use the result without a check.
    return make<platform::SoundChannel>();
}

void SoundEffectManager::stopSfx(const Ref<platform::SoundChannel>& channel) {
    if (channel)
        channel->stop();
}

void SoundEffectManager::changeSfxVolume(double volume) {
    _currentVolume = volume / Options::kFullVolume;
    vexlin::AudibleRenderer::volume = _currentVolume;
}

Ref<platform::Sound> SoundEffectManager::pickSound(const Value& row) {
    const std::optional<std::string> name = _soundEffectActive && !row.isNullish() ? pickName(row) : std::nullopt;
    if (!name)
        return nullptr;
    // The entry is made before loading and stays even if the load gives nothing, so a missing
    // sound is looked for only once.
    const auto [entry, isNew] = _soundsLoaded.try_emplace(*name);
    if (isNew)
        entry->second = platform::audio().load(*name);
    return entry->second;
}

} // namespace zanderly::shell
