/*
 * Puts world objects on screen with a small hand-written clip and checks which animation, child
 * nodes, position and alpha their views end up with. The fixture encodes that clip once, registers
 * it under three names and starts the scripts with a table of animations; the tests then make
 * objects from JSON and move time on with frame() or wait(). As each animation of the clip lasts
 * two frames, sequences are counted in loops and recorded as one letter per loop. Scripted cases
 * run records in a macro whose members are the objects, and the cases about holding go through the
 * ownerships manager, which needs a display update before the nodes are arranged.
 */
#include "base/Amf3.h"
#include "behaviours/slots/Assets.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/targets/TargetObject.h"
#include "support/ScriptTest.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/clips/ClipDataManager.h"
#include "views/Layers.h"
#include "views/animation/PreviewView.h"
#include "views/objects/WorldObjectView.h"
#include "world/ownerships/OwnershipsManager.h"

namespace zanderly::views {
namespace {

using world::WorldObject;

// Has to equal the totalFrames in puppetFile(), or watch() would read its letters away from the
// loop boundaries.
constexpr int kLoopFrames = 2;

// Ids the tests play by name. A "value" of 2 or 1 is the number of loops the animation is seen for
// before the next one takes over; those with 0 stay until something else is played.
constexpr std::string_view kTables = R"({
    "parameters": [{"id": "free_hasten_lock"}],
    "animations": [
        {"id": "dig_twice", "animation": "dig", "play": true, "value": 2},
        {"id": "blink_once", "animation": "blink", "play": true, "value": 1},
        {"id": "restless", "animation": "idle", "play": true, "value": 0, "properties": {"auxiliary": ["blink", 2]}},
        {"id": "dig_aside", "animation": "dig", "play": true, "value": 0, "properties": {"x": 10, "fx": true}},
        {"id": "grey", "animation": "idle", "play": true, "value": 0, "properties": {"material": ["grayified"]}},
        {"id": "growing", "animation": "stage_", "play": true, "value": 0, "properties": {"stage": true}}]})";

// Gives each track one key, numbered 0, so the node keeps its place, scale and visibility for the
// whole animation.
Value metaNode(std::string_view name, double x, double y) {
    const auto once = [](const Value& value) { return Value::list({value}); };
    return Value::record({{"name", name},
                          {"keyFramesNumbers", once(0)},
                          {"x", once(x)},
                          {"y", once(y)},
                          {"scaleX", once(1)},
                          {"scaleY", once(1)},
                          {"visible", once(true)}});
}

/// Every animation has two frames. Digging raises dust and has the others blink; idling has room for one guest.
Value puppetFile() {
    // The bounds are 20 wide and 40 high with the origin at the middle of the lower edge. Later
    // tests rely on them: the top at -40 is where the GUI sits without an anchor, and the height
    // of 40 decides the scale of a preview. The twenty vertex numbers are four vertices of five,
    // the range both frames draw.
    Value file = json::decode(R"({"name": "puppet", "bounds": [-10, -40, 10, 0], "animations": {},
        "vertexData": [0, 0, 0, 0, 1,  9, 0, 0, 0, 1,  0, 9, 0, 0, 1,  9, 9, 0, 0, 1]})");
    // This handle shares its record with file, so whatever is set through it, although it is
    // const, is in the file that gets returned.
    const Value animations = file["animations"];
    for (const char* name : {"1", "idle", "dig", "blink", "stage_1", "stage_2", "stage_3"}) {
        // Decoded afresh for each name, since the nodes and labels pushed below would otherwise
        // show up in every animation sharing the record.
        animations.set(name, json::decode(R"({"totalFrames": 2, "frameVertexRangeBegin": [0, 0],
            "frameVertexRangeLength": [4, 4], "frameTexture": [1, 1], "labels": [], "metaNodes": []})"));
    }
    // The position (3, 4) is what the effect's node must report in the test of the shifted clip.
    animations["dig"]["metaNodes"].push(metaNode("fx_dust__1", 3, 4));
    // While digging, this anchor at -70 takes the place of the upper edge of the bounds at -40.
    animations["dig"]["metaNodes"].push(metaNode("gui_anchor", 5, -70));
    animations["dig"]["labels"].push(Value::list({1, "play_blink"}));
    // The one spot for a guest: a held object is put at (20, -10) and plays "blink" there.
    animations["idle"]["metaNodes"].push(metaNode("animation_random_blink", 20, -10));
    return file;
}

class ObjectViewTest : public ScriptTest {
protected:
    ObjectViewTest() {
        addTextureFile(1, platform::Bitmap(2, 2, 0xFFFF0000));
        packageFiles().write("puppet.clip", amf3::encode(puppetFile()));
        const Value file = descriptorOf("puppet.clip");
        // One file serves three names: "twin" looks like "puppet" but counts as another clip, and
        // "fx_dust" is the clip for the meta node fx_dust__1.
        device->clipDataMgr().loadClipDataConfigFromObject(
            Value::record({{"puppet", file}, {"twin", file}, {"fx_dust", file}}));
        startScripts(kTables);
    }

    /// Near the origin, and so on the screen, where clips step.
    Ref<WorldObject> puppet(std::string_view animation = "idle") {
        // Doubled braces come out of the formatting as single ones; the only slot filled in is the
        // animation.
        return makeObject(text::format(R"({{"positioning": {{"_type_": "positioning_point", "x": 200, "y": 100}},
            "assets": [{{"id": "puppet", "animation": "{}", "properties": {{}}}}]}})",
                                       animation));
    }

    // Until the three frames have passed the object has only its unloaded clip, so tests that
    // count loops or compare clips start from here.
    Ref<WorldObject> loadedPuppet() {
        auto object = puppet();
        frame(3);
        return object;
    }

    /// The first letter of the animation in each of the next loops.
    std::string watch(const WorldObject& object, int loops) {
        std::string seen;
        // Reads before it steps, so the first letter is the animation running at the call. It ends
        // on a loop boundary, which lets one call of watch() follow another.
        for (int i = 0; i < loops; ++i) {
            seen += object.getClip()->animationName().front();
            frame(kLoopFrames);
        }
        return seen;
    }

    // The order of the objects counts: with the records used here the first one plays the
    // animations, and further ones are along as members that a label can reach. The members are
    // set and initialised before the records are parsed, and nothing runs until execute().
    void perform(std::string_view records, const std::vector<Ref<WorldObject>>& objects) {
        script::Macro::Members members;
        for (const Ref<WorldObject>& object : objects)
            members.push_back(make<script::TargetObject>(*object));
        const auto schedule = G::macros->createSchedule({}, nullptr);
        schedule->pushMacro().setMembers(members).initMembers().parseExpressions(parse(records));
        schedule->execute();
    }

    // An object is busy for as long as a schedule can be found for its id, so this turns false
    // once the last record has finished.
    static bool isBusy(const WorldObject& object) {
        return G::macros->getScheduleForTarget(object.getUId()) != nullptr;
    }
};

TEST_F(ObjectViewTest, CountedAnimationsQueueUpBeforeTheRestingOne) {
    const auto object = loadedPuppet();
    object->playAnimation("dig_twice");
    object->playAnimation("stage_1");
    object->playAnimation("blink_once");
    // The asset's data already names the resting animation while the counted ones are still to be
    // played. The five loops are dig twice, blink once and then stage_1 for good.
    EXPECT_EQ(object->assets->getData()["animation"], "stage_1");
    EXPECT_EQ(watch(*object, 5), "ddbss");

    object->playAnimation("dig_twice");
    // With true the animation starts at once and drops what was waiting: both dig loops are gone,
    // and after one blink the clip returns to stage_1, which is still the resting animation.
    object->playAnimation("blink_once", true);
    EXPECT_EQ(watch(*object, 3), "bss");

    // The auxiliary blink cuts in after three idle loops and from then on after two, which takes
    // seven loops to see twice.
    object->playAnimation("restless");
    EXPECT_EQ(watch(*object, 7), "iiibiib");
}

TEST_F(ObjectViewTest, OnlyAnotherClipDropsTheQueue) {
    const auto object = puppet();
    // Taken before any frame has passed. An update that changes nothing must keep this very clip,
    // so identity is compared and not the name.
    const Ref<vexlin::Clip> unloaded = object->getClip();
    object->updateView();
    EXPECT_EQ(object->getClip(), unloaded);

    frame(3);
    // Two dig loops are under way on the puppet clip when the script selects "twin". They must not
    // carry over to the new clip, hence two blinks and no "d".
    object->playAnimation("dig_twice");
    run(R"([{"type": "action", "name": "select_asset", "args": [["animation_name", "blink"], ["asset_name", "twin"]]}])",
        object);
    frame(3);
    EXPECT_TRUE(object->getClip()->isAnimationFixed());
    EXPECT_EQ(watch(*object, 2), "bb");
}

TEST_F(ObjectViewTest, AStageIsChosenOnLoadAndThenFollowsTheWait) {
    const auto object = puppet("growing");
    frame(3);
    // With nothing to wait for, the last stage is shown.
    EXPECT_EQ(object->getClip()->animationName(), "stage_3");

    perform(R"([{"type": "wait", "name": "interval", "args": [["interval", 10], ["visible", false]]}])", {object});
    wait(1s);
    EXPECT_EQ(object->getClip()->animationName(), "stage_1");
    // Seven of the ten units have passed by now. That is beyond two thirds, yet stage_2 is
    // expected, so the stages do not divide the wait into three equal parts.
    wait(6s);
    EXPECT_EQ(object->getClip()->animationName(), "stage_2");
}

TEST_F(ObjectViewTest, AShiftedClipStandsByItselfAndKeepsItsEffectsThroughAnUpdate) {
    const auto object = loadedPuppet();
    const Point at = object->getNode()->position();
    EXPECT_EQ(object->getGuiY(), at.y - 40);

    object->playAnimation("dig_aside");
    // The x of 10 in "dig_aside" takes the clip out of the object's node and gives it a node of
    // its own in the layer, last in order and 10 to the right.
    ASSERT_EQ(G::layers->object->numChildren(), 2);
    EXPECT_EQ(G::layers->object->children().back()->position(), (at + Point{10, 0}));
    EXPECT_EQ(object->getGuiY(), at.y - 70);

    // The update must neither lose nor double the effects: one container with one effect is left
    // under the object's node.
    object->updateView();
    frame();
    ASSERT_EQ(object->getNode()->numChildren(), 1);
    const vexlin::Node& effects = *object->getNode()->children().front();
    ASSERT_EQ(effects.numChildren(), 1);
    EXPECT_EQ(effects.children().front()->position(), (Point{3, 4}));

    // "idle" has neither a shift nor effects, so the extra node in the layer and the container
    // both have to go.
    object->playAnimation("idle");
    EXPECT_EQ(G::layers->object->numChildren(), 1);
    EXPECT_EQ(object->getNode()->numChildren(), 0);
}

TEST_F(ObjectViewTest, APushedAssetIsACopyAndIsDrawnInFront) {
    const auto object = loadedPuppet();
    const Ref<vexlin::Clip> own = object->getClip();
    const Value content = parse(R"({"id": "twin", "animation": "idle"})");
    object->assets->pushAsset(content);
    // Changes the asset on top only. The content that was pushed still says "idle", which shows
    // that the object works on a copy.
    object->playAnimation("blink");
    EXPECT_EQ(content["animation"], "idle");
    // Later renderables are drawn over earlier ones; getClip() now answers with the pushed clip,
    // not with its own.
    EXPECT_THAT(object->getNode()->renderables(), testing::ElementsAre(own, object->getClip()));

    // The order matters: after the pop the puppet asset is on top again, so that is the one
    // set_alpha changes. Without arguments it sets 0.
    const auto stack =
        run(R"([{"type": "action", "name": "pop_asset"}, {"type": "action", "name": "set_alpha"}])", object);
    EXPECT_THAT(stack->pop("asset"), IsJson(R"({"id": "twin", "animation": "blink"})"));
    EXPECT_THAT(object->getNode()->renderables(), testing::ElementsAre(own));
    EXPECT_EQ(object->assets->getData()["properties"]["alpha"], 0);
}

// The two play records add up to three loops, six frames, before the fade begins.
constexpr std::string_view kDigTwiceAndFade = R"([
    {"type": "client", "name": "play_animation_loops", "args": [["animation_name", "dig"], ["loops", 2]]},
    {"type": "client", "name": "play_animation_loops", "args": [["animation_name", "dig"], ["loops", 1]]},
    {"type": "client", "name": "fade_out", "args": [["anim_time", 1]]}])";

TEST_F(ObjectViewTest, AScriptWaitsForLoopsAndFadesWhileALabelHasTheOthersJoinIn) {
    const auto digger = loadedPuppet();
    const auto onlooker = loadedPuppet();
    perform(kDigTwiceAndFade, {digger, onlooker});
    // Five frames, one short of the end of the third loop, so the digger is still digging. The
    // label "play_blink" has made the onlooker blink by then.
    frame(3 * kLoopFrames - 1);
    EXPECT_EQ(digger->getClip()->animationName(), "dig");
    EXPECT_EQ(onlooker->getClip()->animationName(), "blink");

    // Half a second is within the fade and the schedule still holds the object; a second later the
    // fade is over and the object is released.
    wait(500ms);
    EXPECT_TRUE(isBusy(*digger));
    wait(1s);
    EXPECT_EQ(digger->getNode()->alpha(), 0);
    EXPECT_FALSE(isBusy(*digger));
}

TEST_F(ObjectViewTest, WithoutAViewEachWaitingActionTakesOneFrame) {
    // Without a positioning the object gets no view, so there are no loops or fades to wait for.
    // The three records then take three frames, whatever their loops and times say.
    const auto stashed = makeObject(R"({"assets": [{"id": "puppet", "animation": "idle"}]})");
    perform(kDigTwiceAndFade, {stashed});
    frame(2);
    EXPECT_TRUE(isBusy(*stashed));
    frame();
    EXPECT_FALSE(isBusy(*stashed));
}

TEST_F(ObjectViewTest, AHeldObjectStandsOnItsHoldersSpotAndOneTooManyHidesTheFirst) {
    const auto holder = loadedPuppet();
    const auto guest = loadedPuppet();
    // The last argument is the previous holder, nullopt for an object that had none.
    G::ownerships->updateOwnership(*guest, holder->getUId(), std::nullopt);
    G::ownerships->updateDisplay(holder->getUId());
    EXPECT_TRUE(guest->getNode()->isChildOf(*holder->getNode()));
    EXPECT_EQ(guest->getNode()->position(), (Point{20, -10}));
    EXPECT_EQ(guest->getClip()->animationName(), "blink");

    const auto flea = loadedPuppet();
    G::ownerships->updateOwnership(*flea, guest->getUId(), std::nullopt);
    // Read without a display update: the position comes through the chain of holders, from the
    // flea to the guest to the holder.
    EXPECT_EQ(flea->getPosition(), holder->getPosition());

    // The holder's idle animation has a single spot. With two objects held, the guest that came
    // first is hidden, and the flea's node hangs in the object layer, not under the holder.
    G::ownerships->updateOwnership(*flea, holder->getUId(), guest->getUId());
    G::ownerships->updateDisplay(holder->getUId());
    EXPECT_FALSE(guest->getNode()->isVisible());
    EXPECT_TRUE(flea->getNode()->isChildOf(*G::layers->object));
}

TEST_F(ObjectViewTest, APreviewFitsItsVisibleAssetsInItsOwnMaterialUnlessItHasGone) {
    const Value assets = parse(R"([{"id": "puppet", "animation": "grey"},
                                   {"id": "twin", "animation": "idle", "properties": {"visible": false}}])");
    const auto parent = make<vexlin::Node>();
    const auto kept = make<PreviewView>(*parent, assets);
    const auto dropped = make<PreviewView>(*parent, assets);
    int loads = 0;
    for (const auto& preview : {kept, dropped})
        preview->setFitRect({0, 0, 200, 200}).create().callAfterLoad(owner.get(), [&] { ++loads; });
    // Destroyed before its clips have loaded, so its callback must not run and its node must leave
    // the parent. That leaves one load and one child.
    dropped->destroy();
    frame(3);

    EXPECT_EQ(loads, 1);
    ASSERT_EQ(parent->numChildren(), 1);
    const vexlin::Node& picture = *parent->children().front();
    // The bounds of 20 by 40 would fit 200 by 200 at 10 and at 5; the smaller scale keeps the
    // whole picture inside.
    EXPECT_EQ(picture.scaleX(), 5);
    // "grey" asks for the material "grayified", but a preview keeps the default one. The addresses
    // are compared, so an equal copy would not do.
    EXPECT_EQ(&picture.renderables().front().as<vexlin::Clip>()->material(),
              &device->materialMgr().materialBasicDefault());
}

} // namespace
} // namespace zanderly::views
