/*
 * Builds the stack of scene nodes and draws it. Two tables pair each layer's name with its member,
 * and their order is the order of drawing; construction, lookup, positioning and clearing all run
 * over them. The world layers hang under the one node `_worldLayers`, so they can be scaled or
 * detached together, while the fixed layers are direct children of the root.
 */
#include "views/Layers.h"

#include "platform/Clock.h"
#include "vexlin/Device.h"

namespace zanderly::views {
namespace {

// The pointer to member lets one constant table serve any `Layers` object; `this->*` turns it into
// that object's node.
struct NamedLayer {
    std::string_view name;
    const Ref<vexlin::Node> Layers::*node;
};

// From the bottom up.
constexpr NamedLayer kWorldLayers[] = {
    {"background", &Layers::background},
    {"groundPatches", &Layers::groundPatches},
    {"fxBackground", &Layers::fxBackground},
    {"paths", &Layers::paths},
    {"objectBackground", &Layers::objectBackground},
    {"object", &Layers::object},
    {"grid", &Layers::grid},
    {"move", &Layers::move},
    {"indicator", &Layers::indicator},
    {"ingameGuiLayer", &Layers::ingameGuiLayer},
    {"ingameHudLayer", &Layers::ingameHudLayer},
    {"dropLayer", &Layers::dropLayer},
};

constexpr NamedLayer kFixedLayers[] = {
    {"fxLayer", &Layers::fxLayer},           {"guiLayer", &Layers::guiLayer},
    {"popupLayer", &Layers::popupLayer},     {"tutorialLayer", &Layers::tutorialLayer},
    {"tooltipLayer", &Layers::tooltipLayer}, {"introLayer", &Layers::introLayer},
};

constexpr std::span<const NamedLayer> kAllLayers[] = {kWorldLayers, kFixedLayers};

} // namespace

Layers::Layers(vexlin::Device& device) : _device(device) {
    // Added before the fixed layers, so the whole world is drawn beneath them.
    device.rootNode().addChild(*_worldLayers);
    for (const auto& untouchable : {fxLayer, ingameGuiLayer})
        untouchable->setTouchEnabled(false);
    for (const auto& sorted : {paths, objectBackground, object, move, indicator})
        sorted->setSortingEnabled(true);
    for (const NamedLayer& layer : kFixedLayers)
        device.rootNode().addChild(*(this->*layer.node));
    for (const NamedLayer& layer : kWorldLayers)
        _worldLayers->addChild(*(this->*layer.node));
}

// Searches the world table first: "guiLayer" is not found there and turns up in the fixed one.
Ref<vexlin::Node> Layers::byName(std::string_view name) const {
    for (const auto group : kAllLayers) {
        if (const auto layer = std::ranges::find(group, name, &NamedLayer::name); layer != group.end())
            return this->*layer->node;
    }
    return nullptr;
}

void Layers::render() {
    const platform::Millis start = platform::clock().now();
    _device->clear();
    _device->resetStateVariables();
    _device->renderScene();
    _device->present();
    // The time includes `present` and is cut to whole milliseconds.
    _renderingTime = static_cast<int>(platform::clock().now() - start);
}

vexlin::Node& Layers::worldLayer(Layer which) const {
    switch (which) {
    case Layer::Background: return *background;
    case Layer::FxBackground: return *fxBackground;
    case Layer::Object: return *object;
    case Layer::Grid: return *grid;
    case Layer::IngameGui: return *ingameGuiLayer;
    }
    // Reached only by a value outside the enumeration, which is treated as the object layer.
    return *object;
}

void Layers::setLayersPosition(double x, double y, double zoom) {
    // The zoom goes on the common parent, the offset on each layer beneath it.
    _worldLayers->setScale(zoom);
    for (const NamedLayer& layer : kWorldLayers)
        (this->*layer.node)->setPosition(x, y);
}

// Only the positions go back to 0; the zoom on `_worldLayers` stays as it was set.
void Layers::resetLayers() {
    for (const auto group : kAllLayers) {
        for (const NamedLayer& layer : group)
            (this->*layer.node)->setPosition(0, 0);
    }
}

// Empties just these two layers, whereas `clear` empties all eighteen.
void Layers::reset() {
    object->removeChildren();
    paths->removeChildren();
}

void Layers::clearIngameGuiLayer() {
    ingameGuiLayer->removeChildren();
}

void Layers::clear() {
    for (const auto group : kAllLayers) {
        for (const NamedLayer& layer : group)
            (this->*layer.node)->removeChildren();
    }
}

void Layers::disableWorldLayers() {
    _worldLayers->detachFromParent();
}

void Layers::enableWorldLayers() {
    // Index 0 puts the world back beneath the fixed layers that are still attached.
    _device->rootNode().addChildAt(*_worldLayers, 0);
}

void Layers::disableAllGameLayers() {
    for (const auto& layer : {_worldLayers, fxLayer, guiLayer, popupLayer, tooltipLayer})
        layer->detachFromParent();
}

// The world returns to the bottom and the other four go on top, so the order becomes world,
// tutorial, intro, fx, gui, popup, tooltip.
void Layers::enableAllGameLayers() {
    enableWorldLayers();
    for (const auto& layer : {fxLayer, guiLayer, popupLayer, tooltipLayer})
        _device->rootNode().addChild(*layer);
}

bool Layers::isOfWorld(const vexlin::Node& node) const {
    // The walk starts at the parent, so a world layer itself counts as of the world, but
    // `_worldLayers` does not.
    for (Ref<vexlin::Node> part = node.parent(); part; part = part->parent()) {
        if (part == _worldLayers)
            return true;
    }
    return false;
}

void Layers::setTouchEnabled(bool enabled) {
    _device->rootNode().setTouchEnabled(enabled);
}

} // namespace zanderly::views
