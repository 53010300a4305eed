/*
 * Checks which renderables a render pass meets, and in what order, when the scene changes during
 * the walk or between two passes. The actors' renderer writes each name to a log shared with the
 * fixture and then runs that actor's script, so a script acts in the middle of the walk. Running a
 * pass hands out the log and empties it, so an expectation covers one pass alone. The last two
 * tests read the device's counters instead, for batching and for what lies off the stage.
 */
#include "vexlin/scene/RenderPass.h"

#include "support/RendererTest.h"

namespace zanderly::vexlin {
namespace {

using testing::ElementsAre;

/// Runs a script in the middle of the pass, as a clip's events do.
struct Actor : Renderable {
    explicit Actor(std::string title) : Renderable(RenderableType::Clip), name(std::move(title)) {}

    std::string name;
    std::function<void()> script;
};

struct ActorRenderer : Renderer {
    ActorRenderer(Device& owner, std::vector<std::string>& log) : Renderer(owner), met(log) {}

    void render(Renderable& renderable, const Node&) override {
        auto& actor = static_cast<Actor&>(renderable);
        met.push_back(actor.name);
        // The script is moved out before it is called, so it runs in one pass only, and its
        // closure stays alive even if it releases the actor that held it.
        if (const auto script = std::exchange(actor.script, nullptr))
            script();
    }

    std::vector<std::string>& met;
};

struct RenderPassTest : RendererTest {
    RenderPassTest() { pass.setRenderer(RenderableType::Clip, std::make_unique<ActorRenderer>(*device, met)); }

    Actor& actor(const std::string& name, Ref<Node> parent = {}) {
        // Once this function returns, only the scene keeps the actor alive, so the returned
        // reference is good only as long as a node holds it.
        const auto made = make<Actor>(name);
        show(*made, {}, std::move(parent));
        return *made;
    }

    std::vector<std::string> runPass() {
        pass.run(device->rootNode());
        flush();
        return std::exchange(met, {});
    }

    RenderPass pass{*device};
    std::vector<std::string> met;
};

TEST_F(RenderPassTest, AScriptMayTakeOutItsOwnNodeAndOthers) {
    Actor &a = actor("a"), &b = actor("b");
    actor("c");
    a.node()->addRenderable(*make<Actor>("a2"));
    a.node()->addRenderable(*make<Actor>("a3"));
    a.script = [&] {
        // This reference keeps the node usable after it leaves the tree and after the actor has
        // been taken off it.
        const Ref<Node> home = a.node();
        // Index 1 is "a2" only while "a" is still at index 0, so this removal has to come first.
        home->removeRenderable(*home->getRenderable(1));
        home->removeRenderable(a);
        home->detachFromParent();
        b.node()->detachFromParent();
        // The root's child list grows far beyond its three entries while the pass is still walking
        // it.
        for (int i = 0; i < 100; ++i)
            device->rootNode().addChild(*make<Node>());
        actor("new");
    };
    // "a3" is met though its node has left the tree, because the walk was already inside that
    // node. "b" was detached before its turn, and "new" joined the root after the walk of its
    // children had begun, so it waits for the next pass.
    EXPECT_THAT(runPass(), ElementsAre("a", "a3", "c"));
    EXPECT_THAT(runPass(), ElementsAre("c", "new"));
}

TEST_F(RenderPassTest, WhatMovesAheadOfTheWalkIsMetOnlyOnce) {
    Actor &mover = actor("mover"), &later = actor("later");
    mover.script = [&] {
        mover.node()->detachFromParent();
        later.node()->addChild(*mover.node());
    };
    // The mover now hangs below a node still to come, yet it is not met there a second time. From
    // the next pass on it follows "later", as a node's own renderables come before its children.
    EXPECT_THAT(runPass(), ElementsAre("mover", "later"));
    EXPECT_THAT(runPass(), ElementsAre("later", "mover"));
}

TEST_F(RenderPassTest, WhatIsClearedOrReplacedUnderTheWalkIsNotMet) {
    const Ref<Node> group = make<Node>();
    device->rootNode().addChild(*group);
    Actor& first = actor("first", group);
    actor("second", group);
    const Ref<Node> last = actor("last").node();
    last->addRenderable(*make<Actor>("replaced"));
    first.script = [&] {
        group->removeChildren();
        // Index 1 holds "replaced". The walk has not reached this node yet, so it finds the new
        // renderable there.
        last->addRenderableAt(*make<Actor>("stand-in"), 1);
    };
    EXPECT_THAT(runPass(), ElementsAre("first", "last", "stand-in"));
}

TEST_F(RenderPassTest, AChangeDeepInTheWalkLeavesTheListsAroundItAsTheyWereWhenReached) {
    const Ref<Node> outer = make<Node>(), inner = make<Node>();
    device->rootNode().addChild(*outer);
    outer->addChild(*inner);
    Actor& first = actor("first", inner);
    actor("second", inner);
    const Ref<Node> gone = actor("gone", outer).node(), hidden = actor("hidden").node();
    first.script = [&] {
        // The walk is inside the inner group at this point, so a child added to that group has to
        // wait for the next pass.
        actor("added", inner);
        gone->detachFromParent();
        hidden->setVisible(false);
    };
    EXPECT_THAT(runPass(), ElementsAre("first", "second"));
    // The root, the two groups, the two met and the hidden one: what is taken out is not reached.
    EXPECT_EQ(device->stats().visibleNodes, 6);
    EXPECT_THAT(runPass(), ElementsAre("first", "second", "added"));
    // The added node makes seven. The hidden node is still counted, although its actor is not met.
    EXPECT_EQ(device->stats().visibleNodes, 7);
}

// Each pass after the first may replay what the one before met, so each change between them must be seen.
TEST_F(RenderPassTest, EveryChangeBetweenPassesIsDrawn) {
    struct Scene {
        Ref<Node> a, group, d, b;
    };
    const struct {
        const char* change;
        std::function<void(const Scene&)> apply;
        std::vector<std::string> met;
    } cases[] = {
        {"nothing", [](const Scene&) {}, {"a", "d", "e", "b"}},
        {"a child added", [this](const Scene& scene) { actor("f", scene.group); }, {"a", "d", "e", "f", "b"}},
        {"a child removed", [](const Scene& scene) { scene.b->detachFromParent(); }, {"a", "d", "e"}},
        {"the children cleared", [](const Scene& scene) { scene.group->removeChildren(); }, {"a", "b"}},
        {"a child moved",
         [this](const Scene& scene) { device->rootNode().addChildAt(*scene.b, 0); },
         {"b", "a", "d", "e"}},
        {"a group hidden", [](const Scene& scene) { scene.group->setVisible(false); }, {"a", "b"}},
        {"a renderable added",
         [](const Scene& scene) { scene.a->addRenderable(*make<Actor>("a2")); },
         {"a", "a2", "d", "e", "b"}},
        {"a renderable replaced",
         [](const Scene& scene) { scene.a->addRenderableAt(*make<Actor>("x"), 0); },
         {"x", "d", "e", "b"}},
        {"a renderable removed", [](const Scene& scene) { scene.d->removeRenderables(); }, {"a", "e", "b"}},
        {"children sorted anew",
         [](const Scene& scene) {
             // With sorting on, "d" at y 1 moves behind "e", which stays at y 0.
             scene.group->setSortingEnabled(true);
             scene.d->setY(1);
         },
         {"a", "e", "d", "b"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.change);
        // Each case starts from an empty root, so no change leaks into the next one.
        device->rootNode().removeChildren();
        Scene scene;
        scene.a = actor("a").node();
        scene.group = make<Node>();
        device->rootNode().addChild(*scene.group);
        scene.d = actor("d", scene.group).node();
        actor("e", scene.group);
        scene.b = actor("b").node();
        // Its result is dropped: this pass only gives the next one something it could replay.
        runPass();
        each.apply(scene);
        EXPECT_THAT(runPass(), testing::ElementsAreArray(each.met));
        // The second pass without a change must repeat the new order, not the one from before the
        // change.
        EXPECT_THAT(runPass(), testing::ElementsAreArray(each.met));
    }
}

TEST_F(RenderPassTest, NeighboursWithOneMaterialAndTextureShareADrawCall) {
    // Both have the same pixels but are separate resources, and that alone keeps them out of a
    // shared draw call.
    const auto one = solidTexture(0xFFFFFFFF), other = solidTexture(0xFFFFFFFF);
    addTextureFile(5, platform::Bitmap(1, 1));
    for (const auto& texture : {one, one, other, device->textureMgr().loadTexture(5), one}) {
        const auto image = square(0);
        image->setTextureResource(texture);
        show(*image);
    }
    show(*square(0), {-16, 0});
    render();
    EXPECT_EQ(device->stats().visibleRenderables, 5);
    // The first two squares share a call, and "other" and the last square take one each. Texture 5
    // is still on its way, so its square counts as visible but adds no triangles: four squares
    // with two triangles each make 8. The square at x -16 is not counted at all.
    EXPECT_EQ(device->stats().drawCalls, 3);
    EXPECT_EQ(device->stats().drawnTriangles, 8);
}

TEST_F(RenderPassTest, TheScreenFollowsTheStageWhenItIsResized) {
    show(*square(0), {1500, 100});
    render();
    EXPECT_EQ(device->stats().visibleRenderables, 0);
    resize(2048, 512);
    render();
    EXPECT_EQ(device->stats().visibleRenderables, 1);
    // Scale and offset from stage to clip space: 2 / 2048 and -2 / 512, then -1 and 1. So x 0 maps
    // to -1 and x 2048 to 1, while y runs from 1 at the top to -1 at 512.
    EXPECT_THAT(device->screenConstants(), ElementsAre(1 / 1024.f, -1 / 256.f, -1, 1));
}

} // namespace
} // namespace zanderly::vexlin
