/*
 * Drives the renderer from platform events. Construction builds the managers and subscribes to the
 * loop and the stage; a context is requested separately, and its arrival leads either to
 * first-time setup or to restoration after a loss. The frame calls share the context and the flag
 * for a hidden scene, which decide between drawing, readying and merely updating transformations.
 * Touches are routed from the root node, and those of a known type that reach no node can be
 * reported as an event.
 */
#include "vexlin/Device.h"

#include "platform/Stage.h"
#include "platform/gpu/Gpu.h"
#include "platform/gpu/GpuContext.h"
#include "vexlin/clips/ClipDataManager.h"
#include "vexlin/clips/ClipRenderer.h"
#include "vexlin/fonts/FontManager.h"
#include "vexlin/gpu/RenderBatcher.h"
#include "vexlin/gpu/RenderState.h"
#include "vexlin/loaders/LoaderManager.h"
#include "vexlin/loaders/NativeLoaders.h"
#include "vexlin/materials/MaterialManager.h"
#include "vexlin/particles/ParticlesRenderer.h"
#include "vexlin/scene/DebugSprite.h"
#include "vexlin/scene/ImageRenderer.h"
#include "vexlin/scene/RenderPass.h"
#include "vexlin/scene/TouchRouter.h"
#include "vexlin/shapes/ShapeRenderer.h"
#include "vexlin/sound/AudibleRenderer.h"
#include "vexlin/text/NativeTextRenderer.h"
#include "vexlin/text/TextRenderer.h"
#include "vexlin/textures/AssetProfile.h"
#include "vexlin/textures/TextureManager.h"

#include <algorithm>

namespace zanderly::vexlin {
namespace {

constexpr double kMillisPerSecond = 1000;
// Serves both as the filter for incoming touches and as the list of stage events to subscribe to,
// so a type added here takes effect in both places.
constexpr std::array kTouchTypes{events::kTouchBegin, events::kTouchMove, events::kTouchEnd, events::kTouchTap};

} // namespace

Device::Device(std::uint32_t totalMemory)
    : _lastFrameTime(platform::clock().now()), _rootNode(make<Node>()),
      _materialMgr(std::make_unique<MaterialManager>()), _assetsProfile(std::make_unique<AssetProfile>(totalMemory)),
      _touchRouter(std::make_unique<TouchRouter>()) {}

// Defined here because the header only declares the types held by unique_ptr, and destroying them
// needs their full definitions.
Device::~Device() = default;

// The parts that take the device are made here and not in the constructor. The subscriptions come
// last, so that no platform event meets a device whose managers or renderers do not exist yet.
void Device::constructed() {
    Notifier::constructed();
    _nativeLoaders = make<NativeLoaders>();
    _loaderMgr = make<LoaderManager>(*this);
    _textureMgr = make<TextureManager>(*this);
    _clipDataMgr = make<ClipDataManager>(*this);
    _fontMgr = make<FontManager>(*this);
    _renderState = std::make_unique<RenderState>(*this);
    _renderBatcher = std::make_unique<RenderBatcher>(*this);
    createRenderers();

    platform::loop().activated.add(this, [this] { setAppActivated(true); });
    platform::loop().deactivated.add(this, [this] { setAppActivated(false); });
    platform::loop().frameEnter.add(this, &Device::onEnterFrame);
    platform::stage().resized.add(this, &Device::reshape);
}

void Device::createRenderers() {
    _renderPass = std::make_unique<RenderPass>(*this);
    _renderPass->setRenderer(RenderableType::Image, std::make_unique<ImageRenderer>(*this));
    _renderPass->setRenderer(RenderableType::Clip, std::make_unique<ClipRenderer>(*this));
    _renderPass->setRenderer(RenderableType::Text, std::make_unique<TextRenderer>(*this));
    _renderPass->setRenderer(RenderableType::Shape, std::make_unique<ShapeRenderer>(*this));
    _renderPass->setRenderer(RenderableType::Particles, std::make_unique<ParticlesRenderer>(*this));
    _renderPass->setRenderer(RenderableType::NativeText, std::make_unique<NativeTextRenderer>(*this));
    _renderPass->setRenderer(RenderableType::Audible, std::make_unique<AudibleRenderer>(*this));
    _renderPass->setRenderer(RenderableType::DebugSprite, std::make_unique<DebugRenderer>(*this));
}

void Device::requestContext3d() {
    // Subscribed before the request, so a context that is reported during the call is not missed.
    platform::gpu().contextCreated.add(this, &Device::onContextCreated);
    platform::gpu().requestContext();
}

bool Device::isContextValid() const {
    return _context && _context->isValid();
}

// The reference is kept after disposal. The next context to arrive therefore counts as a
// replacement and takes the restoring path.
void Device::disposeContext() {
    if (isContextValid())
        _context->dispose();
}

void Device::onContextCreated() {
    // Stores the new context and tests the old one in a single step. The old one is null only the
    // first time, which leads on to the setup below.
    if (std::exchange(_context, platform::gpu().context()))
        return restoreAfterContextLoss();
    reshape();
    _textureMgr->init();
    _renderBatcher->init();
    dispatch(events::kContextCreated);
}

void Device::restoreAfterContextLoss() {
    // The new context is already stored at this point, so this tests the replacement and not the
    // lost one.
    if (!isContextValid())
        throw std::runtime_error("Error. Fatal. You have to rewrite the whole engine or change technology.");
    reshape();
    // The order matters: loaders, textures and render state are dealt with before the buffers are
    // told to refill, and batching and state are reset after that. Listeners hear of the new
    // context last, when all of this is done.
    _loaderMgr->reset();
    _textureMgr->restoreAfterContextLoss();
    _renderState->restoreAfterContextLoss();
    restoreBuffers.dispatch();
    _renderBatcher->resetBatching();
    resetStateVariables();
    dispatch(events::kContextRecreated);
}

void Device::reshape() {
    _screenWidth = platform::stage().width();
    _screenHeight = platform::stage().height();
    // Without a valid context the size and constants are still updated. The back buffer catches up
    // when a context arrives, as both paths for a new one call this method.
    if (isContextValid())
        _context->configureBackBuffer(_screenWidth, _screenHeight);
    // On a stage of 800 by 600 the factors are 0.0025 and about -0.0033, so x 0 to 800 maps to -1
    // to 1 and y 0 to 600 maps to 1 to -1. The lower bound of 1 avoids a division by zero on an
    // empty stage.
    _screenConstants = {2.0f / static_cast<float>(std::max(_screenWidth, 1)),
                        -2.0f / static_cast<float>(std::max(_screenHeight, 1)), -1, 1};
}

double Device::time() const {
    return static_cast<double>(platform::clock().now()) / kMillisPerSecond;
}

void Device::onEnterFrame() {
    const platform::Millis now = platform::clock().now();
    // Reads the previous time and replaces it at once: frames at 1000 and 1016 ms give 0.016 s.
    // The first step counts from the construction of the device. It is set before the dispatch, so
    // listeners see the step of this frame.
    _timeStep = static_cast<double>(now - std::exchange(_lastFrameTime, now)) / kMillisPerSecond;
    dispatch(events::kEnterFrame);
}

void Device::setAppActivated(bool activated) {
    // Set before the dispatch, so a listener that asks isAppActivated gets the new state.
    _appActivated = activated;
    dispatch(activated ? events::kActivate : events::kDeactivate);
}

bool Device::isSceneShown() const {
    return isContextValid() && !platform::gpu().hidesScene();
}

void Device::clear() {
    if (isSceneShown())
        _context->clear(_clearColor[0], _clearColor[1], _clearColor[2], 1);
}

void Device::resetStateVariables() {
    if (isContextValid())
        _renderState->reset();
}

void Device::renderScene() {
    if (!isContextValid())
        return;
    if (isSceneShown()) {
        // A request to ready the scene ends with the first frame that shows it. Hiding the scene
        // again needs a new request.
        _readiesHiddenScene = false;
        _renderPass->run(*_rootNode);
    } else if (_readiesHiddenScene) {
        // Readying is switched on for this pass alone, so that the next visible frame draws
        // normally.
        _context->setReadyingOnly(true);
        _renderPass->run(*_rootNode);
        _context->setReadyingOnly(false);
    } else {
        _rootNode->updateTransformation(); // Touches and the tutorial's pointers still ask where the nodes stand.
    }
}

void Device::present() {
    if (isSceneShown())
        _context->present();
}

// A touch of an unknown type is dropped without any event. Only a known one that the router could
// not deliver is reported as having hit no node.
void Device::dispatchInputEvent(const platform::TouchEvent& touch) {
    const bool isKnown = std::ranges::find(kTouchTypes, touch.type()) != kTouchTypes.end();
    if (isKnown && !_touchRouter->route(touch, *_rootNode))
        dispatch(events::kNoneNodeTouched, touch);
}

bool Device::routeInputEvent(const platform::TouchEvent& touch, const std::function<bool(const Node&)>& part) {
    const bool isKnown = std::ranges::find(kTouchTypes, touch.type()) != kTouchTypes.end();
    // The type is tested first, so the router never gets an unknown one from here and the answer
    // is then false.
    return isKnown && _touchRouter->route(touch, *_rootNode, part);
}

void Device::setupStageInputListeners() {
    for (const std::string_view type : kTouchTypes)
        platform::stage().addEventListener(type, this, &Device::dispatchInputEvent);
}

} // namespace zanderly::vexlin
