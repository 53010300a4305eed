/*
 * Plays effects, tracks and ambient sound from a small table and generated wav files, then reads
 * the platform's channel list to see what sounds. The fixture lays down table, files and volume
 * setting before it makes the effect manager. The music tests go through the current MusicManager
 * instead. Time passes through wait(), so the expected moments follow from the lengths of the
 * files.
 */
#include "platform/audio/Sound.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundChannel.h"
#include "shell/Options.h"
#include "shell/sound/MusicManager.h"
#include "shell/sound/SoundEffectManager.h"
#include "support/GameTest.h"
#include "support/MediaFiles.h"
#include "vexlin/sound/Audible.h"
#include "vexlin/sound/AudibleRenderer.h"

namespace zanderly::shell {
namespace {

using platform::Millis;
using testing::ElementsAre;
using testing::IsEmpty;

// The sounds are told apart by their lengths.
constexpr Millis kPop = 300;
constexpr Millis kSecondHit = 220;
constexpr Millis kFirstTrack = 2000;
constexpr Millis kSecondTrack = 3000;
constexpr Millis kBirds = 5000;

struct SoundTest : GameTest {
    SoundTest() {
        // Weights pick the variant: [0, 3] leaves hit2 alone, [0, 0] leaves none. No file is
        // written for "absent", and the music delay of 1 is one second.
        setTables(R"({"parameters": [{"id": "delay_music_time", "value": 1}], "sounds": [
            {"id": "pop", "name": "pop", "count": 1, "volume": 0.5},
            {"id": "hit", "name": "hit", "count": 2, "probability": [0, 3], "volume": 1},
            {"id": "never", "name": "hit", "count": 2, "probability": [0, 0], "volume": 1},
            {"id": "lost", "name": "absent", "count": 1, "volume": 1},
            {"id": "music", "name": "track", "count": 2, "volume": 0.1},
            {"id": "ambient", "name": "birds", "count": 1, "volume": 0.5}]})");
        const std::pair<const char*, Millis> files[] = {
            {"pop", kPop},    {"hit1", 210}, {"hit2", kSecondHit}, {"track1", kFirstTrack}, {"track2", kSecondTrack},
            {"birds", kBirds}};
        for (const auto& [name, length] : files)
            packageFiles().write(text::format("sounds/{}.wav", name), wavFile(length));
        G::options->setSfxVolume(50);
        effects = make<SoundEffectManager>();
    }

    // This volume is static and outlives the effect manager, so a test that lowers it would
    // otherwise pass that on to the next.
    ~SoundTest() override { vexlin::AudibleRenderer::volume = 1; }

    static const platform::SoundChannel& channel(std::size_t index) { return *platform::audio().channels().at(index); }

    static std::vector<Millis> playing() {
        std::vector<Millis> lengths;
        for (const Ref<platform::SoundChannel>& each : platform::audio().channels())
            lengths.push_back(each->sound()->length());
        return lengths;
    }

    Ref<SoundEffectManager> effects;
};

TEST_F(SoundTest, AtMostSixEffectsSoundAtOnce) {
    // The looping pop and the five after it fill the six places. The seventh call still returns a
    // channel, but a silent one. A second later the 300 ms pops have ended, while the loop goes
    // on.
    const Ref<platform::SoundChannel> endless = effects->playEffect("pop", true);
    for (int i = 0; i < 5; ++i)
        effects->playEffect("pop");
    EXPECT_FALSE(effects->playEffect("pop")->isPlaying());
    wait(1s);
    EXPECT_THAT(playing(), ElementsAre(kPop));
    EXPECT_TRUE(effects->playEffect("pop")->isPlaying());
    effects->stopSfx(endless);
    EXPECT_FALSE(endless->isPlaying());
}

TEST_F(SoundTest, VariantsGoByWeightAndNothingStartsWithoutASoundOrWhileInactive) {
    effects->playEffect("hit");
    effects->playEffect("never");
    effects->playEffect("lost");
    effects->onDeactivate();
    effects->playEffect("pop");
    EXPECT_FALSE(effects->addEffect(*make<vexlin::Node>(), "pop"));
    EXPECT_THAT(playing(), ElementsAre(kSecondHit));
}

TEST_F(SoundTest, TheEffectsVolumeReachesNewAndPositionalSounds) {
    effects->playEffect("pop");
    effects->changeSfxVolume(20);
    effects->playEffect("pop");
    // The table's 0.5 at 50 % is 0.25, and the later change doesn't reach that channel; the next
    // pop gets 0.5 × 0.2 = 0.1.
    EXPECT_EQ(channel(0).volume(), 0.25);
    EXPECT_EQ(channel(1).volume(), 0.1);

    const Ref<vexlin::Node> node = make<vexlin::Node>();
    const Ref<vexlin::Audible> audible = effects->addEffect(*node, "pop", 3);
    EXPECT_TRUE(audible->isAttachedTo(*node));
    EXPECT_EQ(audible->volume(), 0.5);
    EXPECT_EQ(vexlin::AudibleRenderer::volume, 0.2);
}

TEST_F(SoundTest, TracksAlternateWithAPauseThatTheBackgroundNeitherSkipsNorEnds) {
    shell::MusicManager::current()->ambientActive = false;
    shell::MusicManager::current()->initMusicAndAmbientStartList();
    EXPECT_THAT(playing(), ElementsAre(kSecondTrack));
    // Track and pause last 3000 + 1000 ms, so 3500 falls inside the pause. Switching off and on
    // must not start the next track early; it comes after the remaining 500 ms.
    wait(3500ms);
    shell::MusicManager::current()->turnOffMusic();
    shell::MusicManager::current()->turnOnMusic();
    EXPECT_THAT(playing(), IsEmpty());
    wait(500ms);
    EXPECT_THAT(playing(), ElementsAre(kFirstTrack));

    // The 2000 ms track is over and 500 ms of the pause remain. They run out while music is off,
    // so turning it on starts the next track at once.
    wait(2500ms);
    shell::MusicManager::current()->turnOffMusic();
    wait(2s);
    EXPECT_THAT(playing(), IsEmpty());
    shell::MusicManager::current()->turnOnMusic();
    EXPECT_THAT(playing(), ElementsAre(kSecondTrack));
}

TEST_F(SoundTest, BothResumeWhereTheyWereHoweverOftenTheyAreTold) {
    shell::MusicManager::current()->initMusicAndAmbientStartList();
    shell::MusicManager::current()->onActivate();
    wait(1200ms);
    shell::MusicManager::current()->onDeactivate();
    wait(4s);
    // A repeated onDeactivate must not lose the place reached, nor a repeated onActivate start a
    // second pair of channels.
    shell::MusicManager::current()->onDeactivate();
    EXPECT_THAT(playing(), IsEmpty());

    shell::MusicManager::current()->onActivate();
    shell::MusicManager::current()->onActivate();
    shell::MusicManager::current()->changeMusicAndAmbientVolume(40);
    ASSERT_THAT(playing(), ElementsAre(kSecondTrack, kBirds));
    // The four seconds in the background don't count. Music plays at the setting alone, 0.4
    // whatever the table's 0.1, while ambient sound is scaled by its table volume: 0.5 × 0.4 =
    // 0.2.
    EXPECT_EQ(channel(0).position(), 1200);
    EXPECT_EQ(channel(1).position(), 1200);
    EXPECT_EQ(channel(0).volume(), 0.4);
    EXPECT_EQ(channel(1).volume(), 0.2);

    shell::MusicManager::current()->turnOffMusic();
    // The birds stand at 1200 + 2900 = 4100 of 5000 ms. Their repeat is already about 100 ms in,
    // so it began near 4000 and overlaps the last second of the first run.
    wait(2900ms);
    ASSERT_THAT(playing(), ElementsAre(kBirds, kBirds));
    EXPECT_NEAR(channel(1).position(), 100, 34) << "the repeat starts at the beginning";
}

} // namespace
} // namespace zanderly::shell
