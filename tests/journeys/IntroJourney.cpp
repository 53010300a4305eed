/*
 * Plays the intro video from a package made for the test and checks how it is fitted, skipped, and
 * kept apart from loading. The package must exist before the game launches; watchIntro then runs
 * frames until a picture is there, and awaitLoad carries on into the loaded game.
 */
#include "app/Main.h"
#include "platform/gpu/Gpu.h"
#include "platform/image/Bitmap.h"
#include "shell/StageUtil.h"
#include "support/Journey.h"
#include "support/MediaFiles.h"
#include "support/TemporaryFolder.h"
#include "vexlin/scene/Node.h"
#include "views/Layers.h"

#include <fstream>

namespace zanderly {
namespace {

namespace fs = std::filesystem;

/// The sample package, with a video of ten seconds added.
struct PackageWithIntro {
    PackageWithIntro() {
        fs::copy(TestGame::withSamples().packageRoot, folder.path(), fs::copy_options::recursive);
        const std::vector<std::uint32_t> pictures(10, 0xFFFF0000);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the game opens it.
        std::ofstream(folder.path() / "intro.mp4", std::ios::binary) << asText(mp4File(pictures, 1000));
    }

    TemporaryFolder folder;
};

// The order of the bases matters: PackageWithIntro is constructed first, so folder.path() is valid
// when it is handed to Journey, and it is destroyed after Journey.
class IntroJourney : private PackageWithIntro, public Journey {
protected:
    IntroJourney() : Journey({.size = {800, 600}, .packageRoot = folder.path()}) {}

    // The layers may not exist yet while the game is launching, hence the null check.
    static bool isShowing() { return G::layers && G::layers->introLayer->numChildren() > 0; }
    /// Fitted to the stage, the video covers its middle.
    static Point onTheVideo() { return {shell::StageUtil::stageWidth() / 2, shell::StageUtil::stageHeight() / 2}; }

    void watchIntro() {
        launch();
        // A child alone is not enough: it has something to draw only once a picture has arrived.
        playUntil([] { return isShowing() && G::layers->introLayer->getChild(0)->numRenderables() > 0; });
    }
};

TEST_F(IntroJourney, ANewPlayerSeesTheVideoFittedToTheStageUntilItEnds) {
    watchIntro();
    EXPECT_EQ(G::layers->introLayer->getChild(0)->scaleX(), 50);
    // On the 800 by 600 stage the video fills the width, and 100 free above and below leaves it
    // 400 high.
    EXPECT_EQ(G::layers->introLayer->getChild(0)->position(), (Point{0, 100}));
    // Two seconds short of the video's end, so it must still be running.
    wait(8s);
    EXPECT_FALSE(static_cast<const app::Main&>(*G::main).introFinished());

    awaitLoad();
    EXPECT_FALSE(isShowing());
}

TEST_F(IntroJourney, OnlyTwoTapsInARowSkipIt) {
    watchIntro();
    tap(onTheVideo());
    // Long enough that the next tap no longer pairs with the first. It opens a new pair instead,
    // which the third tap completes at once.
    wait(3500ms);
    tap(onTheVideo());
    EXPECT_TRUE(isShowing());

    tap(onTheVideo());
    EXPECT_FALSE(isShowing());
    awaitLoad();
    EXPECT_THAT(platform::storage().readText("analytics.log"), testing::HasSubstr("intro_end"));
}

TEST_F(IntroJourney, AContextLostMeanwhileDoesNotEndTheLoading) {
    watchIntro();
    platform::gpu().loseContext();
    // Still within the ten seconds of video, so the loading must not have been completed by the
    // loss.
    wait(5s);
    EXPECT_FALSE(G::main->isLoadingBarCompleted);
    awaitLoad();
}

TEST_F(IntroJourney, APlayerWithExperienceSeesNone) {
    start("grown");
    EXPECT_THAT(platform::storage().readText("analytics.log"), testing::Not(testing::HasSubstr("intro_start")));
}

} // namespace
} // namespace zanderly
