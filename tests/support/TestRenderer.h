#pragma once

#include "platform/image/Bitmap.h"
#include "support/TestPlatform.h"
#include "vexlin/Device.h"
#include "vexlin/materials/MaterialManager.h"
#include "vexlin/scene/Image.h"
#include "vexlin/scene/Node.h"
#include "vexlin/textures/TextureManager.h"

namespace zanderly {

/// A device with its context on a test platform, which draws the scene at the end of every frame. Tests derive from
/// `RendererTest` or `PixelTest`; benchmarks use this directly.
class TestRenderer {
public:
    explicit TestRenderer(TestPlatform& platform);
    ~TestRenderer();

    /// A new node with the renderable, under the root or under another node.
    Ref<vexlin::Node> show(vexlin::Renderable& renderable, Point at = {}, Ref<vexlin::Node> parent = {});
    /// A loaded texture of one premultiplied 0xAARRGGBB, which survives a context loss.
    Ref<vexlin::TextureResource> solidTexture(std::uint32_t argb);
    /// A square image of such a texture with the basic alpha material.
    Ref<vexlin::Image> square(std::uint32_t argb, double side = 16);

    /// The library entry of a file that exists only in lossless quality.
    static Value descriptorOf(const std::string& url);
    /// Puts a file into the package and into the texture library. It is read in the frame after `loadTexture`.
    void addTextureFile(std::uint32_t id, const std::string& url, ByteView file);
    void addTextureFile(std::uint32_t id, const platform::Bitmap& bitmap);

    /// One render pass, in which no time passes.
    void render();
    /// Renders, and answers what the screen shows.
    platform::Bitmap picture();
    /// Loses the context, and runs frames until the textures are back.
    void loseContext();

    /// The lines about missing and damaged files so far, which then count as expected.
    std::vector<std::string> takeProblems() { return std::exchange(_problems, {}); }

    const Ref<vexlin::Device> device = make<vexlin::Device>();

private:
    TestPlatform& _platform;
    Value _textureLibrary = Value::record();
    std::uint32_t _nextSolidId = 1'000'000;
    std::vector<std::string> _problems;
    ListenerId _frameListener;
};

} // namespace zanderly
