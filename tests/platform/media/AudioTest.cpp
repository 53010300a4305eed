/*
 * Plays a one-second beep from the package and checks channels by their position, their completion
 * and the calls that reach the speaker. Sound and channel behaviour is timed with wait(), exact to
 * the millisecond. SpeakerTest puts a recording speaker in place of the usual one, and the last
 * test opens the real mixer on SDL's disk driver and searches the file it writes.
 */
#include "platform/audio/Audio.h"

#include "base/Text.h"
#include "platform/audio/Samples.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/desktop/MixerSpeaker.h"
#include "support/MediaFiles.h"
#include "support/PlatformTest.h"

#include <algorithm>
#include <cstdlib>

namespace zanderly::platform {
namespace {

constexpr std::int16_t kLevel = 8000;

struct AudioTest : PlatformTest {
    explicit AudioTest(PlatformOptions options = {}) : PlatformTest(std::move(options)) {
        packageFiles().write("sounds/beep.wav", wavFile(1000, kLevel));
    }
};

TEST_F(AudioTest, AChannelRepeatsFromItsStartAndCompletesOnceThoughNobodyKeepsIt) {
    int completions = 0;
    // Two plays from 400 to the end at 1000 take 600 each. After 700 the second is 100 in, at 500,
    // and the end comes at 1200. The weak reference shows that the channel lives while it plays
    // and is let go once it completes.
    const Weak<SoundChannel> channel = audio().load("beep")->play(400, 2);
    channel->completed.add(owner.get(), [&] { ++completions; });
    wait(700ms);
    EXPECT_EQ(channel->position(), 500);
    wait(499ms);
    EXPECT_EQ(completions, 0);
    wait(1ms);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(channel);
}

TEST_F(AudioTest, AStoppedChannelKeepsItsPositionNeverCompletesAndMakesRoom) {
    const Ref<Sound> sound = audio().load("beep");
    const Ref<SoundChannel> first = sound->play();
    first->completed.add(owner.get(), [] { FAIL(); });
    // Counts from 1 because the first channel already takes a place. With all places taken, play()
    // gives null.
    for (std::size_t i = 1; i < Audio::kMaxChannels; ++i)
        sound->play();
    EXPECT_FALSE(sound->play());

    wait(250ms);
    first->stop();
    EXPECT_TRUE(sound->play());
    // Long enough for every other channel to end, while the stopped one stays at 250 and its
    // listener is not called.
    wait(2s);
    EXPECT_EQ(first->position(), 250);
}

TEST_F(AudioTest, WhatIsMissingDamagedOrOutsideThePackageIsNoSound) {
    packageFiles().writeText("sounds/noise.wav", "RIFF and nothing more");
    // Missing, cut off after its first letters, and a path that climbs out of the package.
    for (const char* name : {"absent", "noise", "../../beep"})
        EXPECT_FALSE(audio().load(name)) << name;
}

// Notes each call as text and keeps the samples played last. Every voice gets the same id, so
// calls do not tell voices apart.
struct RecordingSpeaker : Speaker {
    VoiceId play(std::shared_ptr<const Samples> played, Millis start, int plays, double volume) override {
        samples = std::move(played);
        calls.push_back(text::format("play {} {} {}", start, plays, volume));
        return VoiceId{1};
    }
    void setVolume(VoiceId, double volume) override { calls.push_back(text::format("volume {}", volume)); }
    void stop(VoiceId) override { calls.emplace_back("stop"); }

    std::shared_ptr<const Samples> samples;
    std::vector<std::string> calls;
};

// The speaker is the first base, so it is complete before AudioTest receives it and outlives it in
// destruction.
struct SpeakerTest : RecordingSpeaker, AudioTest {
    SpeakerTest() : AudioTest({.speaker = this}) {}
};

TEST_F(SpeakerTest, HearsAChannelOnceItsSoundIsDecodedAndFollowsIt) {
    const Ref<Sound> sound = audio().load("beep");
    const Ref<SoundChannel> channel = sound->play(100, 3, 0.5);
    // Stopped before the decoded sound arrives, this channel must not reach the speaker at all.
    sound->play()->stop();
    flush();
    // Volumes above 1 are cut to 1, as the recorded call shows.
    channel->setVolume(7);
    channel->stop();
    EXPECT_THAT(calls, testing::ElementsAre("play 100 3 0.5", "volume 1", "stop"));
    // The beep has one channel, and is kept so.
    EXPECT_EQ(samples->channels, 1);
    EXPECT_NEAR(samples->values.size(), Samples::kRate, 100);
    EXPECT_GT(samples->values[Samples::kRate / 2], kLevel / 2);
}

TEST_F(AudioTest, TheMixerWritesTheSamplesAtTheirVolumeAndNoDeviceIsNoError) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    EXPECT_FALSE(openMixerSpeaker());

    const Folder files = packageFiles();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", files.nativePath("heard").c_str(), 1);
    const std::unique_ptr<Speaker> speaker = openMixerSpeaker();
    // The driver is chosen on opening, so the variable can go now, before the assertion might
    // leave the test.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(speaker);

    // Both play the same two values by turns: the stereo one as left and right, the other, of one channel, as a frame
    // heard on both sides and then the next. Mixed, at half their volume, frames of 0x2222 and 0x3333 follow frames of
    // 0x3333 and 0x4444.
    std::vector<std::int16_t> byTurns;
    for (int i = 0; i < Samples::kRate; ++i)
        byTurns.insert(byTurns.end(), {0x2222, 0x4444});
    speaker->play(std::make_shared<Samples>(Samples{byTurns, 2}), 0, 9, 0.5);
    speaker->play(std::make_shared<Samples>(Samples{byTurns, 1}), 0, 9, 0.5);
    // At half volume the values are 0x1111 and 0x2222. Stereo gives that pair, the other adds
    // 0x1111 to both sides, then 0x2222. Both bytes of each sum are equal, so byte order does not
    // matter.
    EXPECT_TRUE(
        runUntil([&] { return text::contains(asText(files.read("heard")), "\x22\x22\x33\x33\x33\x33\x44\x44"); }));
}

} // namespace
} // namespace zanderly::platform
