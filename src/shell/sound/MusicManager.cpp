/*
 * Runs two separate loops, one for music and one for the ambient sound. Music is a chain of calls:
 * a finished track starts a timer, the timer draws the next track, and that one plays until it
 * finishes in turn. The ambient sound is checked in every frame and started again shortly before
 * its end. Each loop keeps a channel while it sounds and a pause point for when it is turned on
 * again. Until initMusicAndAmbientStartList has run there is no ambient sound and no track count,
 * so turning either on starts nothing.
 */
#include "shell/sound/MusicManager.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "shell/G.h"
#include "shell/Options.h"
#include "shell/RandomUtil.h"
#include "shell/ShellContent.h"
#include "shell/T.h"
#include "shell/sound/SoundEnum.h"

namespace zanderly::shell {
namespace {

/// How long two plays of the ambient sound are heard together, which hides the seam.
constexpr platform::Millis kAmbientOverlap = 1000;
constexpr double kMillisPerSecond = 1000;

} // namespace

MusicManager::MusicManager() {
    platform::audio().setPlaybackMode(platform::Audio::PlaybackMode::Ambient);
}

void MusicManager::initMusicAndAmbientStartList() {
    const Value ambient = ShellContent::installed()->row(T::SOUNDS, SoundEnum::AMBIENT, {"probability"});
    if (!ambient.isNullish()) {
        _ambientVolume = ambient["volume"].toNumber();
        _ambient = platform::audio().load(ambient["name"].toText());
    }
    const Value music = ShellContent::installed()->row(T::SOUNDS, SoundEnum::MUSIC, {"probability"});
    _musicName = music["name"].textOr();
    _numTracks = music["count"].toInt32();

    // The volumes are set before anything starts, so that the first plays already begin at the
    // level from the options.
    changeMusicVolume(G::options->musicVolume());
    changeAmbientVolume(G::options->ambientVolume());
    if (musicActive)
        turnOnMusic();
    if (ambientActive)
        turnOnAmbient();
}

void MusicManager::turnOnMusic() {
    _isMusicOff = false;
    // A pending call means that the pause between two tracks is running. Playing now would put one
    // track over the one that the timer brings.
    if (!_musicChannel && !platform::loop().isPending(_nextTrack))
        playMusic();
}

void MusicManager::turnOffMusic() {
    _isMusicOff = true;
    // Emptying the field is what lets turnOnMusic start a new channel later, from the pause point
    // stored here.
    if (const Ref<platform::SoundChannel> channel = std::exchange(_musicChannel, nullptr)) {
        _musicPausePoint = channel->position();
        channel->stop();
    }
}

void MusicManager::playMusic() {
    // The index counts from 0 and the packaged names from 1: with 3 tracks, index 1 loads the name
    // that ends in 2, and index 3 is out of range.
    if (_currentMusic >= _numTracks)
        return;
    if (const Ref<platform::Sound> track = platform::audio().load(text::format("{}{}", _musicName, _currentMusic + 1)))
        _musicChannel = track->play(_musicPausePoint, 1, _currentMusicVolume);
    if (_musicChannel)
        _musicChannel->completed.add(this, &MusicManager::waitForNextTrack);
}

void MusicManager::waitForNextTrack() {
    // A finished channel left here would make turnOnMusic take the music for still playing.
    _musicChannel.reset();
    const double seconds = ShellContent::installed()->parameter("delay_music_time").toNumber();
    _nextTrack = platform::loop().after(this, toInt64(seconds * kMillisPerSecond), &MusicManager::playNextTrack);
}

void MusicManager::playNextTrack() {
    const int lastMusic = _currentMusic;
    // Draws again until the index changes, so no track follows itself. This needs at least two
    // tracks, which the opening index of 1 ensures: playMusic starts it only if the count is 2 or
    // more.
    while (_currentMusic == lastMusic)
        _currentMusic = RandomUtil::getRandomNumber(0, _numTracks - 1);
    _musicPausePoint = 0;
    // If the music was turned off during the pause, the new track stays chosen at position 0, and
    // turnOnMusic plays it later.
    if (musicActive && !_isMusicOff)
        playMusic();
}

void MusicManager::turnOnAmbient() {
    // The frame listener doubles as the mark that the loop is on. Without this check a second call
    // would start another play over the first.
    if (!_ambient || G::enterFrame.has(this, &MusicManager::restartAmbientNearItsEnd))
        return;
    playAmbient(std::exchange(_ambientPausePoint, 0));
    G::enterFrame.add(this, &MusicManager::restartAmbientNearItsEnd);
}

void MusicManager::turnOffAmbient() {
    // Were the listener to stay, the next frame would find no channel and start the sound again.
    G::enterFrame.remove(this, &MusicManager::restartAmbientNearItsEnd);
    if (const Ref<platform::SoundChannel> channel = std::exchange(_ambientChannel, nullptr)) {
        _ambientPausePoint = channel->position();
        channel->stop();
    }
}

void MusicManager::playAmbient(platform::Millis start) {
    _ambientChannel = _ambient->play(start, 1, _ambientVolume * _currentAmbientVolume);
}

void MusicManager::restartAmbientNearItsEnd() {
    // With the full overlap, a very short sound would be started again in every frame.
    const platform::Millis overlap = std::min(kAmbientOverlap, _ambient->length() / 2);
    // A sound of 30000 ms is started again from position 29000. One of 1200 ms has an overlap of
    // 600 and starts again halfway. A play that gave no channel is tried again in the next frame.
    if (!_ambientChannel || _ambient->length() - _ambientChannel->position() <= overlap)
        playAmbient(0);
}

void MusicManager::changeMusicAndAmbientVolume(double volume) {
    changeMusicVolume(volume);
    changeAmbientVolume(volume);
}

void MusicManager::changeMusicVolume(double volume) {
    _currentMusicVolume = volume / Options::kFullVolume;
    if (_musicChannel)
        _musicChannel->setVolume(_currentMusicVolume);
}

void MusicManager::changeAmbientVolume(double volume) {
    _currentAmbientVolume = volume / Options::kFullVolume;
    // The row's own volume scales the player's setting: 0.5 in the row and 0.5 here are heard at
    // 0.25.
    if (_ambientChannel)
        _ambientChannel->setVolume(_ambientVolume * _currentAmbientVolume);
}

void MusicManager::onActivate() {
    turnOnMusic();
    turnOnAmbient();
}

void MusicManager::onDeactivate() {
    turnOffMusic();
    turnOffAmbient();
}

} // namespace zanderly::shell
