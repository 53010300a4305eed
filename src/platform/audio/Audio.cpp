/*
 * Finds a sound in the package, measures it, and starts its decoding if there is a speaker. `load`
 * takes the first extension that `loadFile` accepts, so a damaged ogg gives way to an mp3 of the
 * same name.
 */
#include "platform/audio/Audio.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "platform/Storage.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/media/MediaReader.h"

namespace zanderly::platform {
namespace {

constexpr std::string_view kExtensions[] = {"ogg", "mp3", "wav"};
// 1,800,000 milliseconds; a sound of exactly half an hour is still accepted.
constexpr Millis kLongestSound = 30 * 60 * 1000;

/// 0 if the file has no sound to play.
Millis lengthOf(const std::filesystem::path& file) {
    try {
        return MediaReader(file, MediaReader::Track::Sound).duration();
    } catch (const DecodeError&) {
        return 0;
    }
}

} // namespace

Audio::Audio(Speaker* speaker) : _speaker(speaker) {}

Audio::~Audio() {
    // Stopping a playing channel erases it from `_channels`, which is what ends this loop.
    while (!_channels.empty())
        _channels.back()->stop();
}

Ref<Sound> Audio::load(std::string_view name) const {
    for (const std::string_view extension : kExtensions) {
        if (Ref<Sound> sound = loadFile(text::format("sounds/{}.{}", name, extension)))
            return sound;
    }
    return nullptr;
}

Ref<Sound> Audio::loadFile(std::string_view path) const {
    if (!package().exists(path))
        return nullptr;
    const std::filesystem::path file = package().nativePath(path);
    const Millis length = lengthOf(file);
    if (length == 0 || length > kLongestSound)
        return nullptr;

    // The length is known before any samples are, so the sound can be played at once.
    Ref<Sound> sound = make<Sound>(length);
    if (_speaker)
        sound->decode(file);
    return sound;
}

} // namespace zanderly::platform
