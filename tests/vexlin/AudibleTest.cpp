/*
 * Checks how loud a sound in the scene is heard and how its plays are counted. A sound hangs on a
 * node; the tests move, scale or hide that node, run frames and read the volume of the first
 * platform channel. The fixture collects loop and finish events as the letters L and F. The
 * renderer's volume and constants are static, so the destructor puts them back for later tests.
 */
#include "vexlin/sound/Audible.h"

#include "platform/audio/Audio.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "support/RendererTest.h"
#include "vexlin/sound/AudibleRenderer.h"

namespace zanderly::vexlin {
namespace {

class AudibleTest : public RendererTest {
protected:
    /// In pixels: the listener is 300 above the scene, and hears everything within 500 at full volume.
    AudibleTest() {
        const double dpi = platform::stage().dpi();
        AudibleRenderer::setConstants(300 / dpi, 0.07, 500 * 500 / (dpi * dpi));
    }

    ~AudibleTest() override {
        AudibleRenderer::volume = 1;
        AudibleRenderer::setConstants(AudibleRenderer::DEFAULT_SCALE_DISTANCE_MODIFIER,
                                      AudibleRenderer::DEFAULT_EPSILON, AudibleRenderer::DEFAULT_VOLUME_MODIFIER);
    }

    /// A sound of a second in the middle of the screen.
    Ref<Audible> start(std::uint32_t repeats, double volume = 1) {
        auto audible = make<Audible>(*make<platform::Sound>(1000), repeats, volume);
        audible->addUnownedListener(events::kLoopFinished, [this] { heard += 'L'; });
        audible->addUnownedListener(events::kSoundFinished, [this] { heard += 'F'; });
        node = show(*audible);
        moveFromMiddle(0);
        return audible;
    }

    void moveFromMiddle(double pixels) {
        node->setPosition(device->screenWidth() / 2.0 + pixels, device->screenHeight() / 2.0);
        frame();
    }

    // Without a channel the sound is not playing, which counts as silence.
    static double loudness() {
        const auto& channels = platform::audio().channels();
        return channels.empty() ? 0 : channels.front()->volume();
    }

    Ref<Node> node;
    std::string heard;
};

TEST_F(AudibleTest, FadesWithDistanceAndComesCloserWithZoom) {
    start(Audible::kEndless, 0.5);
    EXPECT_EQ(loudness(), 0.5);
    moveFromMiddle(900);
    // The volume is 500² over the squared distance, at most 1. Here 900² + 300² = 900000, and
    // 250000 / 900000 = 0.2778.
    EXPECT_NEAR(loudness(), 0.5 * 0.2778, 1e-4);
    node->setScale(2);
    frame();
    // Scaling by 2 both ways divides the height by 4, not 2: 250000 / (900² + 75²) = 0.3065.
    EXPECT_NEAR(loudness(), 0.5 * 0.3065, 1e-4);

    moveFromMiddle(2000);
    frame(3);
    // 250000 / (2000² + 75²) is about 0.062, below the limit of 0.07, so the sound is cut off.
    EXPECT_EQ(loudness(), 0);
    moveFromMiddle(0);
    EXPECT_EQ(loudness(), 0.5);
    node->setScaleX(0);
    frame();
    EXPECT_EQ(loudness(), 0);
    // Each of the two cut-offs ended a loop; an endless sound does not finish.
    EXPECT_EQ(heard, "LL");
}

TEST_F(AudibleTest, CountsPlaysThatEndOrAreCutOffAndThenLeavesItsNode) {
    const auto audible = start(3);
    moveFromMiddle(2000);
    frame(3);
    // The cut-off used up one play; the silent frames after it use none.
    EXPECT_EQ(audible->repeats(), 2u);
    moveFromMiddle(0);
    wait(1500ms);
    EXPECT_EQ(heard, "LL");

    node->setVisible(false);
    wait(1s);
    // The third and last play brings both its loop end and the finish, though the node is hidden
    // by now.
    EXPECT_EQ(heard, "LLLF");
    EXPECT_FALSE(audible->node());
}

TEST_F(AudibleTest, WhileMutedAOneShotIsGivenUpAndOthersWait) {
    AudibleRenderer::volume = 0;
    EXPECT_FALSE(start(1)->node());
    EXPECT_TRUE(start(2)->node());
    // Both letters come from the one-shot. The sound with two plays keeps its node and reports
    // nothing while it waits.
    EXPECT_EQ(heard, "LF");
    EXPECT_THAT(platform::audio().channels(), testing::IsEmpty());
}

} // namespace
} // namespace zanderly::vexlin
