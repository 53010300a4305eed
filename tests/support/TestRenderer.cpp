/*
 * Draws a scene through a real device on the test platform, once at the end of every frame and
 * whenever a test asks. Textures come either from colours in memory or from files written into the
 * package and listed in a library. The lines that the log reports as problems are collected for
 * the test to take.
 */
#include "support/TestRenderer.h"

#include "platform/gpu/Gpu.h"
#include "platform/image/ImageCodec.h"
#include "vexlin/Log.h"
#include "vexlin/textures/AssetProfile.h"

namespace zanderly {

using namespace vexlin;

TestRenderer::TestRenderer(TestPlatform& platform)
    : _platform(platform), _frameListener(platform::loop().frameExit.addUnowned([this] { render(); })) {
    // The log has one callback for the whole process, so a second renderer would take over the
    // lines of the first.
    Log::setProblemCallback([this](const std::string& line) { _problems.push_back(line); });
    device->assetsProfile().fromTexturesStats(Value::record());
    device->setClearColor(0, 0, 0);
    device->requestContext3d();
    // The context is only requested above; this delivers the answer.
    platform.flush();
}

// Both callbacks hold `this`, so they must go while the loop is still there.
TestRenderer::~TestRenderer() {
    platform::loop().frameExit.remove(_frameListener);
    Log::setProblemCallback(nullptr);
}

Ref<Node> TestRenderer::show(Renderable& renderable, Point at, Ref<Node> parent) {
    auto node = make<Node>();
    node->setPosition(at);
    node->addRenderable(renderable);
    (parent ? *parent : device->rootNode()).addChild(*node);
    return node;
}

// Each call takes a new id, counting up from 1,000,000. The ids of a test's own files should stay
// below that.
Ref<TextureResource> TestRenderer::solidTexture(std::uint32_t argb) {
    return device->textureMgr().createTextureBitmapData(_nextSolidId++, platform::Bitmap(2, 2, argb));
}

Ref<Image> TestRenderer::square(std::uint32_t argb, double side) {
    auto image = make<Image>(device->materialMgr().materialBasicAlphaDefault());
    image->setTextureResource(solidTexture(argb));
    image->setShapeRect(0, 0, side, side);
    return image;
}

Value TestRenderer::descriptorOf(const std::string& url) {
    return Value::record({{"urls", Value::record({{"lossless", url}})}, {"preferences", Value::list({"lossless"})}});
}

void TestRenderer::addTextureFile(std::uint32_t id, const std::string& url, ByteView file) {
    // The file is in place before the library names it. The library keeps its earlier entries and
    // is handed over whole each time.
    _platform.packageFiles().write(url, file);
    _textureLibrary.set(id, descriptorOf(url));
    device->textureMgr().loadTexturesConfigFromObject(_textureLibrary);
}

void TestRenderer::addTextureFile(std::uint32_t id, const platform::Bitmap& bitmap) {
    addTextureFile(id, text::format("textures/{}.png", id), platform::encodePng(bitmap));
}

void TestRenderer::render() {
    device->clear();
    device->resetStateVariables();
    device->renderScene();
    device->present();
}

platform::Bitmap TestRenderer::picture() {
    // Draws afresh, so that changes since the last frame are in the picture.
    render();
    return platform::gpu().screenshot();
}

void TestRenderer::loseContext() {
    platform::gpu().loseContext();
    _platform.flush();
    _platform.frame(2);
}

} // namespace zanderly
