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
        if (const auto script = std::exchange(actor.script, nullptr))
            script();
    }

    std::vector<std::string>& met;
};

struct RenderPassTest : RendererTest {
    RenderPassTest() { pass.setRenderer(RenderableType::Clip, std::make_unique<ActorRenderer>(*device, met)); }

    Actor& actor(const std::string& name, Ref<Node> parent = {}) {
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
        const Ref<Node> home = a.node();
        home->removeRenderable(*home->getRenderable(1));
        home->removeRenderable(a);
        home->detachFromParent();
        b.node()->detachFromParent();
        for (int i = 0; i < 100; ++i)
            device->rootNode().addChild(*make<Node>());
        actor("new");
    };
    EXPECT_THAT(runPass(), ElementsAre("a", "a3", "c"));
    EXPECT_THAT(runPass(), ElementsAre("c", "new"));
}

TEST_F(RenderPassTest, WhatMovesAheadOfTheWalkIsMetOnlyOnce) {
    Actor &mover = actor("mover"), &later = actor("later");
    mover.script = [&] {
        mover.node()->detachFromParent();
        later.node()->addChild(*mover.node());
    };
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
        last->addRenderableAt(*make<Actor>("stand-in"), 1);
    };
    EXPECT_THAT(runPass(), ElementsAre("first", "last", "stand-in"));
}

TEST_F(RenderPassTest, NeighboursWithOneMaterialAndTextureShareADrawCall) {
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
    EXPECT_THAT(device->screenConstants(), ElementsAre(1 / 1024.f, -1 / 256.f, -1, 1));
}

} // namespace
} // namespace zanderly::vexlin
