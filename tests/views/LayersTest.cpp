/*
 * Checks the stack of named layers: their order, the names the world uses for them, and the
 * camera. Order is proved by drawing at one spot on each layer in turn. The camera test walks
 * through moving, disabling, enabling and resetting, where each step builds on the state left by
 * the one before.
 */
#include "views/Layers.h"

#include "support/RendererTest.h"

namespace zanderly::views {
namespace {

struct LayersTest : PixelTest {
    Ref<vexlin::Node> hit(Point at) const { return device->rootNode().getHitNode(at.x, at.y); }

    const Ref<Layers> layers = make<Layers>(*device);
};

TEST_F(LayersTest, EachLayerCoversThoseBeforeIt) {
    std::uint32_t color = 0xFF000000;
    for (const char* name : {"background", "groundPatches", "fxBackground", "paths", "objectBackground", "object",
                             "grid", "move", "indicator", "ingameGuiLayer", "ingameHudLayer", "dropLayer", "fxLayer",
                             "guiLayer", "popupLayer", "tutorialLayer", "tooltipLayer", "introLayer"}) {
        ASSERT_TRUE(layers->byName(name)) << name;
        // Each square has its own colour at the same place, so a layer lying lower than an earlier
        // one would show the earlier colour.
        show(*square(color += 10), {}, layers->byName(name));
        EXPECT_EQ(picture().pixel(8, 8), color) << name;
    }
    EXPECT_FALSE(layers->byName("attic"));
}

TEST_F(LayersTest, TheWorldDrawsOnTheLayersOfTheirNames) {
    using Layer = world::WorldLayers::Layer;
    const std::pair<Layer, const char*> named[] = {{Layer::Background, "background"},
                                                   {Layer::FxBackground, "fxBackground"},
                                                   {Layer::Object, "object"},
                                                   {Layer::Grid, "grid"},
                                                   {Layer::IngameGui, "ingameGuiLayer"}};
    for (const auto& [which, name] : named)
        EXPECT_EQ(&layers->worldLayer(which), layers->byName(name).get()) << name;
}

TEST_F(LayersTest, TheCameraMovesTheWorldAloneAndTouchesPassThroughFloatingTexts) {
    const auto house = show(*square(0xFFFF0000), {10, 10}, layers->object);
    // Colour 0 leaves the house visible beneath, and hits at this place must go through to the
    // house.
    show(*square(0), {10, 10}, layers->ingameGuiLayer);
    const auto button = show(*square(0xFF00FF00), {}, layers->guiLayer);
    layers->setLayersPosition(15, 5, 2);
    layers->render();
    // The offset is added before the zoom: (10 + 15) × 2 = 50 and (10 + 5) × 2 = 30.
    EXPECT_EQ(house->derivedPosition(), (Point{50, 30}));
    EXPECT_EQ(hit({80, 60}), house);

    layers->disableWorldLayers();
    EXPECT_FALSE(hit({80, 60}));
    EXPECT_EQ(hit({8, 8}), button);
    layers->enableWorldLayers();
    // Enabling twice must do no harm.
    layers->enableWorldLayers();
    layers->resetLayers();
    // With the camera back at its start, the house is drawn at (10, 10) again.
    EXPECT_EQ(picture().pixel(20, 20), 0xFFFF0000);

    layers->reset();
    EXPECT_FALSE(house->parent());
    // The reset empties the object layer but leaves the content of this one in place.
    EXPECT_EQ(layers->ingameGuiLayer->numChildren(), 1);
}

} // namespace
} // namespace zanderly::views
