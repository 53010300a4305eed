/*
 * Checks clips from their file to the screen: loading, playing, events, hit testing, variable
 * speed and drawn pixels. walkerFile builds a small animation whose picture tells its frame, and
 * WithClips adds it to a library on top of either a plain renderer fixture or one that reads
 * pixels. A clip may be asked to play before its data is there; the request is kept and carried
 * out on arrival, so many tests first run frames to let the file load. Most playback tests then
 * compare the string from watch, where digits are frames and letters are events.
 */
#include "base/Amf3.h"
#include "base/Json.h"
#include "support/RendererTest.h"
#include "vexlin/clips/ClipDataManager.h"
#include "vexlin/clips/ClipUtil.h"
#include "vexlin/clips/VariableSpeedClip.h"

namespace zanderly::vexlin {
namespace {

using testing::ElementsAre;

/// In frame n of "walk", a red quad of 10 × 20 stands at x = 10 n.
Value walkerFile() {
    // Labels and key frames count from 0. Two labels share frame 2, and the later one, "step", is
    // the one reported. The hit mask spans the whole 40 × 20 in "walk", while "still" has none.
    Value file = json::decode(R"({
        "name": "walker", "bounds": [0, 0, 40, 20], "vertexData": [],
        "animations": {
            "walk": {"totalFrames": 4, "frameVertexRangeBegin": [0, 4, 8, 12], "frameVertexRangeLength": [4, 4, 4, 4],
                     "frameTexture": [1, 1, 1, 1], "labels": [[2, "replaced"], [2, "step"]],
                     "metaNodes": [{"name": "hand", "keyFramesNumbers": [1, 3], "x": [10, 30], "y": [0, 0],
                                    "scaleX": [1, 1], "scaleY": [1, 1], "visible": [true, false]}],
                     "hitmask": {"path": [0, 0, 0, 20, 40, 20, 40, 0], "indices": []}},
            "still": {"totalFrames": 1, "frameVertexRangeBegin": [0], "frameVertexRangeLength": [4],
                      "frameTexture": [1], "labels": [], "metaNodes": []}}})");
    // Each frame gets four corners of five numbers, the first two being x and y. Frame n therefore
    // starts at vertex 4 n, and the file holds 16 vertices; "still" shares the first four.
    for (int left = 0; left < 40; left += 10) {
        for (const Point corner : {Point{0, 0}, Point{10, 0}, Point{0, 20}, Point{10, 20}}) {
            for (const double number : {left + corner.x, corner.y, 0.5, 0.5, 1.0})
                file["vertexData"].push(number);
        }
    }
    return file;
}

template <class Fixture>
class WithClips : public Fixture {
protected:
    WithClips() {
        // The frames of the walker name texture 1, so it has to exist under that number.
        this->addTextureFile(1, platform::Bitmap(2, 2, 0xFFFF0000));
        addClipFile("walker", amf3::encode(walkerFile()));
    }

    void addClipFile(const std::string& name, ByteView bytes) {
        this->packageFiles().write(name + ".clip", bytes);
        addToLibrary(name, name + ".clip");
    }

    void addToLibrary(const std::string& name, const std::string& url) {
        // The library keeps the earlier names, and the whole of it is handed over again each time.
        _library.set(name, this->descriptorOf(url));
        this->device->clipDataMgr().loadClipDataConfigFromObject(_library);
    }

    template <class Kind = Clip>
    Ref<Kind> newClip(std::string_view name = "walker") {
        return make<Kind>(*this->device->clipDataMgr().getClipData(name),
                          this->device->materialMgr().materialBasicAlphaDefault());
    }

    template <class Kind = Clip>
    Ref<Kind> loadedClip() {
        Ref<Kind> clip = newClip<Kind>();
        // The file is read in the course of frames, so a clip that has just been made has no data
        // yet.
        this->frame(3);
        return clip;
    }

    /// The frames that are drawn, with a letter after each for its step's label, loop end and finish.
    std::string watch(Clip& clip, int numFrames) {
        std::string seen;
        clip.addUnownedListener(events::kLabelReached, [&](const std::string& label) { seen += label.front(); });
        clip.addUnownedListener(events::kLoopFinished, [&] { seen += 'L'; });
        clip.addUnownedListener(events::kAnimationFinished, [&] { seen += 'F'; });
        for (int i = 0; i < numFrames; ++i) {
            // The frame is noted before render draws it and steps on, so the letters after a digit
            // belong to the step away from that frame.
            seen += std::to_string(clip.currentFrame());
            this->render();
        }
        // The listeners write to a local string and must be gone before it is.
        clip.cleanListeners();
        return seen;
    }

private:
    Value _library = Value::record();
};

using ClipTest = WithClips<RendererTest>;
using ClipPixelTest = WithClips<PixelTest>;

TEST_F(ClipTest, PlaysAsRequested) {
    // A label sounds on arrival: "1s2" forwards, "3s2" backwards, but not when play starts on
    // frame 2. A loop ends on the step that would reach frame 0, in either direction. A start
    // beyond the ends wraps round, so 5 becomes 1 and -9 becomes 3. With 0 repeats the clip stands
    // still, with -1 it runs on, and a start in mid-loop uses up a repeat. Rewinding rests it on
    // the frame where a full loop in that direction begins.
    const struct {
        bool backwards;
        int startFrame;
        int repeats;
        bool rewindAtEnd;
        std::string_view seen;
    } cases[] = {
        {false, 0, -1, false, "01s23L01s23L"}, {false, 0, 1, false, "01s23LF3333"},
        {false, 0, 1, true, "01s23LF0000"},    {false, 2, 2, false, "23L01s23LF33"},
        {true, 0, -1, false, "03s21L03s21L"},  {true, -1, 1, false, "3s21LF00000"},
        {true, -1, 1, true, "3s21LF33333"},    {false, 5, 0, false, "11111111"},
        {false, -9, 0, false, "33333333"},
    };
    const auto clip = loadedClip();
    show(*clip);
    for (const auto& each : cases) {
        if (each.backwards)
            clip->playAnimationBackwards("walk", each.startFrame, each.repeats, each.rewindAtEnd);
        else
            clip->playAnimation("walk", each.startFrame, each.repeats, each.rewindAtEnd);
        EXPECT_EQ(watch(*clip, 8), each.seen);
    }
    clip->playAnimation("still", 0, 1);
    // A single frame has nothing to step to, so even one requested play brings no events.
    EXPECT_EQ(watch(*clip, 3), "000");
}

TEST_F(ClipTest, StepsOffScreenButNotWhileInvisible) {
    const auto clip = loadedClip();
    const auto node = show(*clip, {-500, 0});
    clip->playAnimation("walk");
    // The node lies outside the screen: no triangles are drawn, yet the steps and labels go on.
    EXPECT_EQ(watch(*clip, 2), "01s");
    EXPECT_EQ(device->stats().drawnTriangles, 0);
    node->setVisible(false);
    EXPECT_EQ(watch(*clip, 2), "22");
}

TEST_F(ClipTest, ARequestMadeAtTheEndOfALoopTakesOver) {
    const auto clip = loadedClip();
    show(*clip);
    clip->playAnimation("walk", 3, 1);
    clip->addSingleTimeListener(events::kLoopFinished, clip.get(), [&] { clip->playAnimation("walk", 2, 1); });
    // The first L makes the listener start again at frame 2. The old request's F is then dropped,
    // as its finish would otherwise be taken for that of the new one; the F that follows belongs
    // to the second request.
    EXPECT_EQ(watch(*clip, 4), "3L23LF3");
}

TEST_F(ClipTest, ItsPlayerHearsEachEventBeforeTheListenersUntilItLetsGo) {
    struct Player : ClipPlayer {
        explicit Player(std::string& seen) : seen(seen) {}
        void labelReached(const std::string& label) override { seen += static_cast<char>(std::toupper(label.front())); }
        void loopFinished() override { seen += 'l'; }
        void animationFinished() override { seen += 'f'; }
        std::string& seen;
    };
    const auto clip = loadedClip();
    show(*clip);
    std::string seen;
    clip->addUnownedListener(events::kLabelReached, [&](const std::string& label) { seen += label.front(); });
    clip->addUnownedListener(events::kLoopFinished, [&] { seen += 'L'; });
    clip->addUnownedListener(events::kAnimationFinished, [&] { seen += 'F'; });
    const auto playOnce = [&] {
        seen.clear();
        clip->playAnimation("walk", 0, 1);
        for (int i = 0; i < 5; ++i)
            render();
        return seen;
    };
    const auto player = make<Player>(seen);
    clip->setPlayer(player.get());
    // Capitals and small letters are swapped for the label only: S, l and f come from the player,
    // and each comes just before the listener's s, L and F.
    EXPECT_EQ(playOnce(), "SslLfF");
    clip->setPlayer(nullptr);
    EXPECT_EQ(playOnce(), "sLF");
}

TEST_F(ClipTest, ReplaysARequestWhenItsDataArrives) {
    const auto clip = newClip();
    clip->playAnimationBackwards("walk", -1);
    std::vector<std::string> heard;
    clip->callAfterLoad(clip.get(), [&] { heard.push_back("loaded"); });
    clip->callAfterAnimationFixed(clip.get(), [&] { heard.push_back("fixed"); });
    // Before the data arrives the clip answers as an empty one instead of failing.
    EXPECT_EQ(clip->getBounds(), Rect{});
    EXPECT_EQ(clip->numFrameVertices(), 0);
    EXPECT_THAT(heard, testing::IsEmpty());

    clip->callAfterFailure(clip.get(), [&] { heard.push_back("failed"); });
    frame();
    clip->callAfterLoad(clip.get(), [&] { heard.push_back("at once"); });
    // The kept request is carried out before the load is announced, so "fixed" comes first
    // although it was registered second. Once loaded, a new callback runs immediately.
    EXPECT_THAT(heard, ElementsAre("fixed", "loaded", "at once"));
    EXPECT_EQ(&newClip()->clipData(), &clip->clipData());
    show(*clip);
    EXPECT_EQ(watch(*clip, 3), "3s21L");
}

TEST_F(ClipTest, AMissingAnimationDoesNotHoldUpOtherClips) {
    const auto wrong = newClip();
    const auto right = newClip();
    // Nobody can tell yet that "fly" does not exist, so this does not throw; the problem is logged
    // when the data comes. With the data loaded, the same request throws, and the clip loses the
    // animation it had.
    wrong->playAnimation("fly");
    right->playAnimation("walk");
    frame();
    EXPECT_THAT(takeProblems(), ElementsAre("No animation 'fly' in clip data 'walker'."));
    EXPECT_FALSE(wrong->isAnimationFixed());
    EXPECT_TRUE(right->isAnimationFixed());

    EXPECT_THROW(right->playAnimation("fly"), MissingAnimationError);
    EXPECT_FALSE(right->isAnimationFixed());
}

TEST_F(ClipTest, MetaNodesAndHitMaskFollowTheAnimation) {
    const auto clip = loadedClip();
    const auto node = show(*clip);
    std::vector<double> handX;
    for (int number = 0; number < 4; ++number) {
        clip->playAnimation("walk", number, 0);
        handX.push_back(clip->getMetaNode(0).x);
    }
    // Key frames are 1 and 3. Frame 2 keeps the values of 1, and frame 0, before the first key,
    // takes those of the last. The loop ends on frame 3, where the hand is hidden.
    EXPECT_THAT(handX, ElementsAre(30, 10, 10, 30));
    EXPECT_FALSE(clip->getMetaNode(0).isVisible);

    render();
    // Frame 3 is drawn from x = 30, so the hit at 5 comes from the mask and not from the picture.
    EXPECT_EQ(device->rootNode().getHitNode(5, 5), node);
    clip->playAnimation("still");
    EXPECT_FALSE(device->rootNode().getHitNode(5, 5));
}

TEST_F(ClipTest, ADamagedFileIsLoggedAndLeavesThePlaceholder) {
    // Each entry spoils one field of "walk". With 16 vertices in the file, a frame of four that
    // begins at 13 would run past the end, and three vertices do not make a quad.
    const std::pair<const char*, const char*> damages[] = {
        {"totalFrames", "0"},
        {"totalFrames", "2000000000"},
        {"frameVertexRangeBegin", "[0, 4, 8, 13]"},
        {"frameVertexRangeBegin", "[0, 4, 8, -4]"},
        {"frameVertexRangeLength", "[4, 4, 4, 3]"},
        {"frameTexture", "[1, 1, 1, 99]"},
        {"frameTexture", "[1]"},
        {"metaNodes", R"([{"name": "hand", "keyFramesNumbers": []}])"},
    };
    // The first name is not in the library, the second points to a file that does not exist, and
    // the third to bytes that are no clip.
    std::vector<std::string> names{"unknown", "absent", "garbage"};
    addToLibrary("absent", "absent.clip");
    addClipFile("garbage", asBytes("\x7Fno clip"));
    for (const auto& [key, damage] : damages) {
        // The file is built anew for each damage, so a failure can be put down to that one field.
        const Value file = walkerFile();
        file["animations"]["walk"].set(key, json::decode(damage));
        addClipFile(names.emplace_back(text::format("damaged{}", names.size())), amf3::encode(file));
    }

    for (const std::string& name : names) {
        const auto clip = newClip(name);
        int failures = 0;
        clip->callAfterFailure(clip.get(), [&] { ++failures; });
        clip->playAnimation("walk");
        show(*clip);
        frame(2);
        // One message per name, however many frames pass after the failure.
        EXPECT_EQ(takeProblems().size(), 1u) << name;
        EXPECT_FALSE(clip->clipData().isLoaded()) << name;
        EXPECT_EQ(clip->getBounds(), Rect{}) << name;
        // Those that wait for it hear that it will not come, as do those that ask later.
        EXPECT_EQ(failures, 1) << name;
        clip->callAfterFailure(clip.get(), [&] { ++failures; });
        EXPECT_EQ(failures, 2) << name;
    }
}

TEST_F(ClipTest, NamesThatShareAFileBothLoadAcrossAContextLoss) {
    addToLibrary("twin", "walker.clip");
    const auto first = newClip();
    const auto second = newClip("twin");
    loseContext();
    EXPECT_TRUE(first->clipData().isLoaded());
    EXPECT_TRUE(second->clipData().isLoaded());
}

TEST_F(ClipTest, VariableSpeedStepsByFractionsWithEveryEvent) {
    const auto clip = loadedClip<VariableSpeedClip>();
    show(*clip);
    clip->playAnimationWithStep(0.5, "walk");
    EXPECT_EQ(clip->duration(), 8);
    // Four frames at half a step take 8 renders, and each frame is seen twice. The label still
    // sounds once, when the position reaches 2.
    EXPECT_EQ(watch(*clip, 6), "0011s22");
    clip->playAnimationWithStep(3, "walk");
    // Events that a long step jumps over are not lost. From 0 to 3 it passes the label; from 3 it
    // wraps, ending the loop, and reaches the label again on frame 2.
    EXPECT_EQ(watch(*clip, 3), "0s3Ls2L");
}

TEST_F(ClipTest, WaitsForSeveralClipsAndFitsOneIntoARectangle) {
    const auto first = newClip();
    const auto second = newClip();
    const auto node = make<Node>();
    int calls = 0;
    ClipUtil::callWhenClipsFixed({first, second}, node.get(), [&] { ++calls; });
    EXPECT_THROW(ClipUtil::fitClipIntoRect(*first, *node, {}), std::invalid_argument);

    first->playAnimation("walk");
    frame();
    // The data of both clips is there, but the second has no animation yet.
    EXPECT_EQ(calls, 0);
    second->playAnimation("walk");
    // A further animation must not call back a second time.
    second->playAnimation("still");
    EXPECT_EQ(calls, 1);

    // The bounds are 40 × 20, so the width allows a scale of 80 / 40 = 2 and the height one of 5;
    // the smaller wins. The clip is then 40 high and centred in the 100: y = 10 + (100 - 40) / 2 =
    // 40.
    EXPECT_EQ(ClipUtil::fitClipIntoRect(*first, *node, {10, 10, 80, 100}), 2);
    EXPECT_EQ(node->position(), (Point{10, 40}));
}

TEST_F(ClipPixelTest, DrawsTheCurrentFramePlacedByItsNode) {
    const auto clip = loadedClip();
    const auto node = show(*clip, {10, 10});
    node->setScaleX(2);
    node->setAlpha(0.5);
    clip->playAnimation("walk", 1, 0);
    const platform::Bitmap upright = picture();
    // Frame 1 spans x from 10 to 20, which the node doubles and moves to 30 to 50. Half alpha over
    // black leaves 0x80 of red.
    EXPECT_THAT(upright.pixel(48, 28), IsColor(0x800000));
    EXPECT_THAT(upright.pixel(28, 28), IsColor(0));
    loseContext();
    EXPECT_EQ(picture(), upright);

    node->setTransposition(true);
    const platform::Bitmap transposed = picture();
    // Transposing swaps the axes after scaling, so the quad now spans 10 to 30 across and 30 to 50
    // down.
    EXPECT_THAT(transposed.pixel(28, 48), IsColor(0x800000));
    EXPECT_THAT(transposed.pixel(48, 28), IsColor(0));
}

TEST_F(ClipPixelTest, AFastClipLeavesATrailAndASlowOneFadesOver) {
    const auto clip = loadedClip<VariableSpeedClip>();
    show(*clip);
    const auto redOfFrames = [this] {
        const platform::Bitmap shown = picture();
        // One point in the middle of each frame's quad, so the four colours show how strongly each
        // frame is drawn.
        return std::vector{shown.pixel(5, 5), shown.pixel(15, 5), shown.pixel(25, 5), shown.pixel(35, 5)};
    };
    clip->playAnimationWithStep(3, "walk");
    render();
    // The step from 0 to 3 passes 1 and 2, which are drawn as a trail, each half as strong as the
    // frame after it.
    EXPECT_THAT(redOfFrames(), ElementsAre(IsColor(0), IsColor(0x400000), IsColor(0x800000), IsColor(0xFF0000)));

    clip->playAnimationWithStep(0.25, "walk");
    render();
    // Between frames 0 and 1 both are drawn, the nearer at full strength and the other at half,
    // until they change places.
    EXPECT_THAT(redOfFrames(), ElementsAre(IsColor(0xFF0000), IsColor(0x800000), IsColor(0), IsColor(0)));
    render();
    EXPECT_THAT(redOfFrames(), ElementsAre(IsColor(0x800000), IsColor(0xFF0000), IsColor(0), IsColor(0)));
}

TEST_F(ClipPixelTest, ANodeRemovedByItsOwnClipEventIsDrawnOnceMore) {
    {
        const auto clip = loadedClip();
        clip->playAnimation("walk", 3, 1);
        show(*clip);
        // The listener holds a plain pointer: a Ref to the clip inside its own listener would keep
        // the clip alive for good. After this block the scene holds the clip, and the event takes
        // it out in the middle of a render.
        clip->addListener(events::kAnimationFinished, clip.get(),
                          [self = clip.get()] { self->node()->detachFromParent(); });
    }
    show(*square(0xFF00FF00), {50, 0});
    const platform::Bitmap last = picture();
    EXPECT_THAT(last.pixel(35, 5), IsColor(0xFF0000));
    // The node that comes after the removed one must not be skipped.
    EXPECT_THAT(last.pixel(55, 5), IsColor(0x00FF00));
    frame();
    EXPECT_THAT(picture().pixel(35, 5), IsColor(0));
}

} // namespace
} // namespace zanderly::vexlin
