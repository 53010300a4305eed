#pragma once

#include "platform/Loop.h"

#include <utility>

namespace zanderly::platform {
class Sound;
class SoundChannel;
} // namespace zanderly::platform

namespace zanderly::shell {

/// Plays the music, tracks in random order with a pause between them, and one ambient loop. Turning either on or off a
/// second time changes nothing.
class MusicManager : public virtual Object {
public:
    /// Made with the services of the process and let go of with them (app/GameSetup.cpp). Empty outside.
    static const Ref<MusicManager>& current() { return _current; }
    static void setCurrent(Ref<MusicManager> value) { _current = std::move(value); }

    MusicManager();

    /// Reads the volumes and the rows "music" and "ambient", and starts both.
    void initMusicAndAmbientStartList();

    /// Goes on from where it was turned off.
    void turnOnMusic();
    void turnOffMusic();
    void turnOnAmbient();
    void turnOffAmbient();

    // From 0 to 100, heard at once.
    void changeMusicAndAmbientVolume(double volume);
    void changeMusicVolume(double volume);
    void changeAmbientVolume(double volume);

    void onActivate();
    void onDeactivate();

    /// Whether the music starts at all, and goes on to further tracks.
    bool musicActive = true;
    /// Whether the ambient loop starts at all.
    bool ambientActive = true;

private:
    void playMusic();
    void waitForNextTrack();
    void playNextTrack();

    void playAmbient(platform::Millis start);
    void restartAmbientNearItsEnd();

    std::string _musicName;
    int _numTracks = 0;
    /// From 0; the game opens with the second track.
    int _currentMusic = 1;
    Ref<platform::SoundChannel> _musicChannel;
    platform::Millis _musicPausePoint = 0;
    platform::CallId _nextTrack{};
    double _currentMusicVolume = 1;
    bool _isMusicOff = false;

    Ref<platform::Sound> _ambient;
    /// The latest play; the one before it may still be running out.
    Ref<platform::SoundChannel> _ambientChannel;
    platform::Millis _ambientPausePoint = 0;
    double _ambientVolume = 0;
    double _currentAmbientVolume = 1;

    static inline Ref<MusicManager> _current;
};

} // namespace zanderly::shell
