#pragma once

#include "vexlin/Notifier.h"

#include <array>
#include <functional>
#include <memory>

namespace zanderly::platform {
class GpuContext;
}

namespace zanderly::vexlin {

class AssetProfile;
class ClipDataManager;
class FontManager;
class LoaderManager;
class MaterialManager;
class NativeLoaders;
class Node;
class RenderBatcher;
class RenderPass;
class RenderState;
class TextureManager;
class TouchRouter;

/// What the last render pass did.
struct Stats {
    /// The nodes that the walk reached, visible or not.
    int visibleNodes = 0;
    int visibleRenderables = 0;
    int drawnTriangles = 0;
    int drawCalls = 0;
};

/// The hub of the renderer. It owns the GPU context, the managers and the root of the scene graph, restores what lives
/// on the GPU after a context loss, and relays the stage's frames and activation as renderer events.
///
/// The host waits for `events::kContextCreated` after `requestContext3d`, and from then on ends every frame with
/// `clear`, `resetStateVariables`, `renderScene` and `present`. These do nothing while there is no valid context, and
/// the scene is not drawn (its clips stand still, its nodes still take their places) while the overlay hides the whole
/// stage, as a loading screen does, unless it is to be readied for the frame that shows it (`readyHiddenScene`).
class Device : public Notifier {
public:
    /// The memory is the machine's, in megabytes, or 0 if unknown; it decides the quality of the assets.
    explicit Device(std::uint32_t totalMemory = 0);
    ~Device() override;

    void requestContext3d();
    bool isContextValid() const;
    /// Throws before the first context exists.
    platform::GpuContext& context() const { return *_context; }
    void disposeContext();

    /// Takes over the size of the stage.
    void reshape();
    int screenWidth() const { return _screenWidth; }
    int screenHeight() const { return _screenHeight; }
    /// The factors and then the offsets that take a position in pixels to clip space.
    const std::array<float, 4>& screenConstants() const { return _screenConstants; }

    /// Seconds since the runtime started.
    double time() const;
    /// Seconds between the last two frames.
    double timeStep() const { return _timeStep; }
    bool isAppActivated() const { return _appActivated; }

    void setClearColor(double red = 0.3, double green = 0.4, double blue = 0.5) { _clearColor = {red, green, blue}; }
    void clear();
    void resetStateVariables();
    void renderScene();
    void present();
    /// Whether a frame drawn now would show: not while the display list covers the whole stage with opaque pixels.
    bool isSceneShown() const;
    /// Until the scene shows again, each frame draws it into one pixel, which readies what the frame that shows it
    /// would otherwise do first: a software renderer builds each program's variant on its first use, and a texture goes
    /// up on its first use. For a wait whose end is known, such as a loading bar's run to its end.
    void readyHiddenScene() { _readiesHiddenScene = true; }

    /// Sends a touch to the node under it and up to the root, or `events::kNoneNodeTouched` to this device.
    void dispatchInputEvent(const platform::TouchEvent& touch);
    /// Sends a touch into the scene as `dispatchInputEvent` does, but only if it concerns a node for which `part`
    /// answers true (the node that a begin or a tap hits, or the one that the begin of a move or an end hit), and tells
    /// nobody otherwise. Answers whether it reached a node.
    bool routeInputEvent(const platform::TouchEvent& touch, const std::function<bool(const Node&)>& part);
    /// Takes touches straight from the stage, for a host without an input manager of its own.
    void setupStageInputListeners();

    Node& rootNode() const { return *_rootNode; }
    LoaderManager& loaderMgr() const { return *_loaderMgr; }
    TextureManager& textureMgr() const { return *_textureMgr; }
    MaterialManager& materialMgr() const { return *_materialMgr; }
    ClipDataManager& clipDataMgr() const { return *_clipDataMgr; }
    FontManager& fontMgr() const { return *_fontMgr; }
    AssetProfile& assetsProfile() const { return *_assetsProfile; }
    NativeLoaders& nativeLoaders() const { return *_nativeLoaders; }

    // For renderers, materials and buffers.
    RenderBatcher& renderBatcher() const { return *_renderBatcher; }
    RenderState& renderState() const { return *_renderState; }
    Stats& stats() { return _stats; }
    /// Sent after a context loss, once the textures and programs are dealt with: every buffer fills itself again.
    Signal<> restoreBuffers;

protected:
    void constructed() override;

private:
    void createRenderers();
    void onContextCreated();
    void restoreAfterContextLoss();
    void onEnterFrame();
    void setAppActivated(bool activated);

    Ref<platform::GpuContext> _context;
    int _screenWidth = 0;
    int _screenHeight = 0;
    std::array<float, 4> _screenConstants{};
    std::array<double, 3> _clearColor{1, 1, 1};
    bool _appActivated = true;
    bool _readiesHiddenScene = false;
    double _timeStep = 0;
    std::int64_t _lastFrameTime = 0;
    Stats _stats;

    Ref<NativeLoaders> _nativeLoaders;
    Ref<LoaderManager> _loaderMgr;
    Ref<TextureManager> _textureMgr;
    Ref<ClipDataManager> _clipDataMgr;
    Ref<FontManager> _fontMgr;
    Ref<Node> _rootNode;
    std::unique_ptr<MaterialManager> _materialMgr;
    std::unique_ptr<AssetProfile> _assetsProfile;
    std::unique_ptr<RenderState> _renderState;
    std::unique_ptr<RenderBatcher> _renderBatcher;
    std::unique_ptr<RenderPass> _renderPass;
    std::unique_ptr<TouchRouter> _touchRouter;
};

} // namespace zanderly::vexlin
