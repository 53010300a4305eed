/*
 * Plays a film of three plain colours and records one pixel of each picture shown, along with how
 * often it finished or failed. With 500 ms a picture, red is due at 0, green at 500, blue at 1000
 * and the end at 1500, and the waits fall between these times.
 */
#include "platform/video/VideoStream.h"
#include "support/MediaFiles.h"
#include "support/PlatformTest.h"

namespace zanderly::platform {
namespace {

using testing::ElementsAre;

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;

struct VideoTest : PlatformTest {
    VideoTest() {
        packageFiles().write("intro.mp4", mp4File(std::array{kRed, kGreen, kBlue}, 500));
        video->frameReady.add(owner.get(), [this](const Bitmap& picture) { shown.push_back(picture.pixel(15, 7)); });
        video->finished.add(owner.get(), [this] { ++finishes; });
        video->failed.add(owner.get(), [this] { ++failures; });
    }

    const Ref<VideoStream> video = make<VideoStream>();
    std::vector<std::uint32_t> shown;
    int finishes = 0;
    int failures = 0;
};

TEST_F(VideoTest, ShowsEachPictureWhenItIsDueAndFinishesAfterTheLast) {
    video->play("intro.mp4");
    wait(900ms);
    EXPECT_THAT(shown, ElementsAre(kRed, kGreen));
    // Now at 1400: blue is up but its time has not run out.
    wait(500ms);
    EXPECT_EQ(finishes, 0);
    wait(1s);
    EXPECT_THAT(shown, ElementsAre(kRed, kGreen, kBlue));
    EXPECT_EQ(finishes, 1);
    EXPECT_NEAR(video->time(), 1500, 34);
}

TEST_F(VideoTest, PlayingAgainStartsOverAndClosingEndsItQuietly) {
    video->play("intro.mp4");
    // The second call replaces the first before it shows anything, so only one red is recorded.
    // Green follows at 500, then the third call starts again at red and is closed before its
    // green.
    video->play("intro.mp4");
    wait(600ms);
    video->play("intro.mp4");
    wait(100ms);
    video->close();
    wait(3s);
    EXPECT_THAT(shown, ElementsAre(kRed, kGreen, kRed));
    EXPECT_EQ(finishes + failures, 0);
}

TEST_F(VideoTest, WhatIsNoVideoFailsInALaterTurn) {
    packageFiles().write("sound.mp4", wavFile(100));
    // Nothing there, a sound under a video's name, and a path that leaves the package.
    for (const char* path : {"absent.mp4", "sound.mp4", "../intro.mp4"}) {
        failures = 0;
        video->play(path);
        // A failure is not reported from within play(), so a caller can finish its own work first.
        EXPECT_EQ(failures, 0);
        wait(1s);
        EXPECT_EQ(failures, 1) << path;
    }
    EXPECT_EQ(finishes, 0);
}

} // namespace
} // namespace zanderly::platform
